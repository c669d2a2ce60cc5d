// The command-line side of content: checking a folder for `--check-content`, and loading it at
// start-up with every mistake printed.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/content_loader.h"
#include "game/scene/game_scene.h"

namespace Bagwright {

/// The folder the game reads when none is given.
inline constexpr const char* DefaultContentDir = "content";

/// The pictures the game's code draws, below the content folder: a list known beforehand, or
/// one that needs the loaded content (the game scene's, recorded as it is built).
class DrawnPictures {
public:
    using FromContent = std::function<std::vector<std::string>(const ContentSet&)>;
    DrawnPictures() = default;
    DrawnPictures(std::vector<std::string> known) : known(std::move(known)) {}
    DrawnPictures(std::initializer_list<std::string> known) : known(known) {}
    DrawnPictures(FromContent fromContent, std::vector<std::string> known = {})
        : known(std::move(known)), fromContent(std::move(fromContent)) {}

    /// The list known beforehand.
    const std::vector<std::string>& Known() const { return known; }
    /// Those that need `content` to be found.
    std::vector<std::string> Of(const ContentSet& content) const { return fromContent ? fromContent(content) : std::vector<std::string>{}; }

private:
    std::vector<std::string> known;
    FromContent fromContent;
};

/// The pictures the game scene asks for as it is built from the loaded content with `names`;
/// the cards' own are known beforehand, so content too broken to build the scene still has them
/// checked.
DrawnPictures GameSceneDrawing(const GameSceneNames& names = {});

/// What the game scene, built with `names`, would refuse in content that loads: a record it
/// needs that is missing, or one it cannot use. One line per mistake.
std::vector<std::string> GameSceneMistakes(const ContentSet& content, const GameSceneNames& names);

/// Loads `dir`, then asks of it what the game scene built with `names` asks, and prints every
/// mistake, one per line, to `errors`; a missing one of `pictures` (content paths the game's
/// code draws) is a mistake too, and with `decode` so is every picture that does not decode.
/// Returns the process exit code: 0 when the game can run on the content, 1 when it cannot.
int CheckContent(const std::filesystem::path& dir, std::ostream& errors, const DrawnPictures& pictures = {},
                 const GameSceneNames& names = {}, const PictureDecoder& decode = {});

/// Loads `dir` for the game. On any mistake prints them all to `errors` (as CheckContent does)
/// and returns null: the game must then stop with a non-zero exit rather than run on part of
/// its content.
std::unique_ptr<ContentSet> LoadContentOrReport(const std::filesystem::path& dir, std::ostream& errors,
                                                const DrawnPictures& pictures = {});

}  // namespace Bagwright
