// Where the game's content lives when no --content is given: the working folder, beside the
// program, in the build tree's source, in the installed data folder, and last, for a build that
// was never installed, in the source tree it was built from (wherever its build folder lies).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// The places the build itself knows of; either may be empty.
struct BuiltInContent {
    /// The data folder `cmake --install` puts the content in.
    std::filesystem::path installed;
    /// The content of the source tree the program was built from.
    std::filesystem::path sourceTree;
};
/// The places this build was configured with.
BuiltInContent BuiltInContentPlaces();

/// The folders tried, in order, for a program at `program` (its own path).
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& program,
                                                     const BuiltInContent& builtIn = BuiltInContentPlaces());
/// The first candidate that holds content (a fonts folder and at least one .json file), or none
/// with `error` naming every folder tried and --content.
std::optional<std::filesystem::path> FindContent(const std::filesystem::path& program, std::string& error,
                                                 const BuiltInContent& builtIn = BuiltInContentPlaces());
/// The running program's own path (argv[0] when the system cannot say).
std::filesystem::path ProgramPath(const char* argv0);

}  // namespace App
