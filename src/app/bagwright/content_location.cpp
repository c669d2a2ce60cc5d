/*
 * Finds the content by building an ordered list of folders, some relative to the working folder or
 * the program and some compiled in as macros, and returning the first that passes a check of what
 * is in it.
 */
#include "app/bagwright/content_location.h"

#include <system_error>

namespace App {
namespace {

// The error_code overloads turn a missing or unreadable folder into false instead of an exception,
// so the search moves on. Subfolders are not scanned: a .json file must lie directly in dir.
bool HoldsContent(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir / "fonts", ec)) return false;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) return true;
    }
    return false;
}

}  // namespace

BuiltInContent BuiltInContentPlaces() {
    BuiltInContent places;
#ifdef BAGWRIGHT_DATA_DIR
    places.installed = std::filesystem::path(BAGWRIGHT_DATA_DIR) / "content";
#endif
#ifdef BAGWRIGHT_SOURCE_CONTENT
    places.sourceTree = BAGWRIGHT_SOURCE_CONTENT;
#endif
    return places;
}

std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& program,
                                                     const BuiltInContent& builtIn) {
    const std::filesystem::path bin = program.parent_path();
    std::vector<std::filesystem::path> dirs{"content", bin / "content", bin / ".." / "share" / "bagwright" / "content",
                                            // build/<type>/bagwright in a checkout
                                            bin / ".." / ".." / "content"};
    // An unset macro leaves its path empty, and an empty path is kept out of the list.
    if (!builtIn.installed.empty()) dirs.push_back(builtIn.installed);
    // A build folder anywhere (`cmake -B ../elsewhere`) still finds the tree it came from.
    if (!builtIn.sourceTree.empty()) dirs.push_back(builtIn.sourceTree);
    return dirs;
}

std::optional<std::filesystem::path> FindContent(const std::filesystem::path& program, std::string& error,
                                                 const BuiltInContent& builtIn) {
    const std::vector<std::filesystem::path> dirs = ContentCandidates(program, builtIn);
    for (const std::filesystem::path& dir : dirs) {
        // The clean-up is purely textual: for /opt/bin/bagwright,
        // /opt/bin/../share/bagwright/content comes back as /opt/share/bagwright/content.
        if (HoldsContent(dir)) return dir.lexically_normal();
    }
    error = "expected a content folder (with fonts/ and .json files) in";
    for (size_t i = 0; i < dirs.size(); ++i) error += (i ? ", \"" : " \"") + dirs[i].lexically_normal().string() + "\"";
    error += "; found none. Name it with --content DIR";
    return std::nullopt;
}

// On Linux the /proc link names the real executable even when it was started through a symlink. If
// that read fails, argv[0] is made absolute against the working folder.
std::filesystem::path ProgramPath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return std::filesystem::absolute(argv0 ? argv0 : "bagwright", ec);
}

}  // namespace App
