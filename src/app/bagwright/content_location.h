// Where the game's content lives when no --content is given: the working folder, beside the
// program, in the build tree's source, or in the installed data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// The folders tried, in order, for a program at `program` (its own path).
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& program);
/// The first candidate that holds content (a fonts folder and at least one .json file), or none
/// with `error` naming every folder tried and --content.
std::optional<std::filesystem::path> FindContent(const std::filesystem::path& program, std::string& error);
/// The running program's own path (argv[0] when the system cannot say).
std::filesystem::path ProgramPath(const char* argv0);

}  // namespace App
