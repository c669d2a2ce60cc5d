/*
 * Checks that each listed picture exists as a regular file below the folder and, given a decoder,
 * that it decodes, collecting one error per failing entry.
 */
#include "game/content/picture_check.h"

#include <system_error>

namespace Bagwright {

std::vector<ContentError> CheckPictures(const std::filesystem::path& dir, const std::vector<std::string>& pictures,
                                        const std::string& namedBy, const PictureDecoder& decode) {
    std::vector<ContentError> errors;
    for (const std::string& picture : pictures) {
        std::error_code ec;
        ContentError error;
        error.File = (dir / picture).generic_string();
        // An empty name would point at the folder itself. The error code keeps a failed lookup
        // from throwing, so it is reported as a missing file.
        if (!picture.empty() && std::filesystem::is_regular_file(dir / picture, ec)) {
            // Without a decoder the reason stays empty, so existing is enough to pass.
            const std::string why = decode ? decode(dir / picture) : std::string();
            if (why.empty()) continue;
            error.Message = std::string("expected ") + ExpectedPicture + ", drawn by " + namedBy + ", found " + why;
        } else {
            error.Message = "expected a picture that " + namedBy + " draws, found no such file";
        }
        errors.push_back(std::move(error));
    }
    return errors;
}

}  // namespace Bagwright
