// Files that survive crashes: whole-file reads, atomic replacement (temporary file, fsync,
// rename, fsync of the directory) and free names for keeping a damaged file aside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::DurableFile {

std::string ErrnoText(int err);

std::filesystem::path TempPathFor(const std::filesystem::path& target);
std::filesystem::path DirectoryOf(const std::filesystem::path& file);

/// Flushes a directory, so a rename inside it reaches the disk.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error);

/// Replaces `target` with `bytes` so that any reader, even after a crash, sees either the old
/// content or the new one. On failure `error` says what went wrong and names the path.
bool WriteAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

enum class ReadResult { Read, Missing, Failed };

/// Larger than any file the game writes (a saved game of four full tableaus is some 100 KB): a
/// bigger one is damage, refused unread rather than loaded into memory.
inline constexpr std::uintmax_t MaxFileSize = std::uintmax_t{16} << 20;

/// Reads a regular file whole, of at most MaxFileSize bytes; `reason` says why not on failure.
ReadResult ReadFile(const std::filesystem::path& path, std::string& bytes, std::string& reason);

/// "<file>.damaged-<UTC time>", numbered if an earlier copy has that name.
std::filesystem::path FreeDamagedPath(const std::filesystem::path& file);

}  // namespace Platform::DurableFile
