/*
 * Joins each path to the content folder, asks the disk about it, and collects an error for each
 * that fails, in list order.
 */
#include "game/content/picture_check.h"

#include <system_error>

namespace Bagwright {

std::vector<ContentError> CheckPictures(const std::filesystem::path& dir, const std::vector<std::string>& pictures,
                                        const std::string& namedBy) {
    std::vector<ContentError> errors;
    for (const std::string& picture : pictures) {
        std::error_code ec;
        // An empty path would name the folder itself. With ec the query returns false instead of
        // throwing, so a failed query counts as missing.
        if (!picture.empty() && std::filesystem::is_regular_file(dir / picture, ec)) continue;
        ContentError error;
        error.File = (dir / picture).generic_string();
        error.Message = "expected a picture that " + namedBy + " draws, found no such file";
        errors.push_back(std::move(error));
    }
    return errors;
}

}  // namespace Bagwright
