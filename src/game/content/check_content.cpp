// Printing a load's mistakes for the command line and for start-up.
#include "game/content/check_content.h"

namespace Bagwright {
namespace {

void Report(const std::filesystem::path& dir, const ContentLoadResult& result, std::ostream& errors) {
    for (const ContentError& error : result.Errors) errors << error.ToString() << '\n';
    errors << dir.generic_string() << ": " << result.Errors.size()
           << (result.Errors.size() == 1 ? " mistake" : " mistakes") << " in the content; nothing was loaded\n";
}

}  // namespace

int CheckContent(const std::filesystem::path& dir, std::ostream& errors) {
    const ContentLoadResult result = LoadContent(dir);
    if (result.Ok()) return 0;
    Report(dir, result, errors);
    return 1;
}

std::unique_ptr<ContentSet> LoadContentOrReport(const std::filesystem::path& dir, std::ostream& errors) {
    ContentLoadResult result = LoadContent(dir);
    if (!result.Ok()) {
        Report(dir, result, errors);
        return nullptr;
    }
    return std::move(result.Content);
}

}  // namespace Bagwright
