// Printing a load's mistakes for the command line and for start-up.
#include "game/content/check_content.h"

#include "game/content/picture_check.h"

namespace Bagwright {
namespace {

void Report(const std::filesystem::path& dir, const ContentLoadResult& result, std::ostream& errors) {
    for (const ContentError& error : result.Errors) errors << error.ToString() << '\n';
    errors << dir.generic_string() << ": " << result.Errors.size()
           << (result.Errors.size() == 1 ? " mistake" : " mistakes") << " in the content; nothing was loaded\n";
}

// A folder that is not there is one mistake, not one per picture.
ContentLoadResult LoadWithPictures(const std::filesystem::path& dir, const std::vector<std::string>& pictures) {
    ContentLoadResult result = LoadContent(dir);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return result;
    std::vector<ContentError> missing = CheckPictures(dir, pictures, "the game");
    if (missing.empty()) return result;
    result.Errors.insert(result.Errors.end(), missing.begin(), missing.end());
    result.Content.reset();
    return result;
}

}  // namespace

int CheckContent(const std::filesystem::path& dir, std::ostream& errors, const std::vector<std::string>& pictures) {
    const ContentLoadResult result = LoadWithPictures(dir, pictures);
    if (result.Ok()) return 0;
    Report(dir, result, errors);
    return 1;
}

std::unique_ptr<ContentSet> LoadContentOrReport(const std::filesystem::path& dir, std::ostream& errors,
                                                const std::vector<std::string>& pictures) {
    ContentLoadResult result = LoadWithPictures(dir, pictures);
    if (!result.Ok()) {
        Report(dir, result, errors);
        return nullptr;
    }
    return std::move(result.Content);
}

}  // namespace Bagwright
