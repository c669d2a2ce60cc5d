// The command-line side of content: checking a folder for `--check-content`, and loading it at
// start-up with every mistake printed.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/content_loader.h"
#include "game/scene/game_scene.h"

namespace Bagwright {

/// The folder the game reads when none is given.
inline constexpr const char* DefaultContentDir = "content";

/// What the game scene, built with `names`, would refuse in content that loads: a record it
/// needs that is missing, or one it cannot use. One line per mistake.
std::vector<std::string> GameSceneMistakes(const ContentSet& content, const GameSceneNames& names);

/// Loads `dir`, then asks of it what the game scene built with `names` asks, and prints every
/// mistake, one per line, to `errors`; a missing one of `pictures` (content paths the game's
/// code draws) is a mistake too, and with `decode` so is every picture that does not decode.
/// Returns the process exit code: 0 when the game can run on the content, 1 when it cannot.
int CheckContent(const std::filesystem::path& dir, std::ostream& errors, const std::vector<std::string>& pictures = {},
                 const GameSceneNames& names = {}, const PictureDecoder& decode = {});

/// Loads `dir` for the game. On any mistake prints them all to `errors` (as CheckContent does)
/// and returns null: the game must then stop with a non-zero exit rather than run on part of
/// its content.
std::unique_ptr<ContentSet> LoadContentOrReport(const std::filesystem::path& dir, std::ostream& errors,
                                                const std::vector<std::string>& pictures = {});

}  // namespace Bagwright
