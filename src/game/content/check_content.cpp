// Printing a load's mistakes for the command line and for start-up. The check also asks what
// the game scene asks of the content, so that content it passes is content the game runs.
#include "game/content/check_content.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/picture_check.h"
#include "game/content/record_reader.h"
#include "game/data/constants.h"
#include "game/data/deck.h"
#include "game/data/quest.h"
#include "game/data/shared_float.h"
#include "game/flow/board_wizard.h"
#include "game/scene/game_scene.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_template.h"

namespace Bagwright {
namespace {

void Report(const std::filesystem::path& dir, const std::vector<std::string>& lines, std::ostream& errors) {
    for (const std::string& line : lines) errors << line << '\n';
    errors << dir.generic_string() << ": " << lines.size() << (lines.size() == 1 ? " mistake" : " mistakes")
           << " in the content; nothing was loaded\n";
}

std::vector<std::string> Lines(const std::vector<ContentError>& errors) {
    std::vector<std::string> lines;
    for (const ContentError& error : errors) lines.push_back(error.ToString());
    return lines;
}

// A folder that is not there is one mistake, not one per picture.
ContentLoadResult LoadWithPictures(const std::filesystem::path& dir, const DrawnPictures& pictures,
                                   const PictureDecoder& decode = {}) {
    ContentLoadResult result = LoadContent(dir, decode);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return result;
    std::vector<ContentError> missing = CheckPictures(dir, pictures.Known(), "the game", decode);
    // What the scene draws can be asked only of content that loads.
    if (result.Ok()) {
        std::vector<std::string> more = pictures.Of(*result.Content);
        std::erase_if(more, [&](const std::string& p) {
            return std::find(pictures.Known().begin(), pictures.Known().end(), p) != pictures.Known().end();
        });
        std::vector<ContentError> drawn = CheckPictures(dir, more, "the game", decode);
        missing.insert(missing.end(), drawn.begin(), drawn.end());
    }
    if (missing.empty()) return result;
    result.Errors.insert(result.Errors.end(), missing.begin(), missing.end());
    result.Content.reset();
    return result;
}

}  // namespace

std::vector<std::string> GameSceneMistakes(const ContentSet& content, const GameSceneNames& names) {
    std::vector<std::string> mistakes;
    const GameSceneContent scene = ResolveGameScene(content, names, mistakes);
    // The placement rules assume the lattice pitch is one cell: with any other pitch cards
    // land off the cells, and a table may never fill.
    if (const SharedFloat* pitch = scene.snapDistance; pitch && pitch->Value() != CardFactory::cellUnitSize) {
        const ContentError error{content.Directory().generic_string(), pitch->GetName(), "value",
                                 "expected the size of one cell on the tableau, " +
                                     Content::FormatFloat(CardFactory::cellUnitSize) +
                                     ", as the game scene's lattice pitch, found " + Content::FormatFloat(pitch->Value())};
        mistakes.push_back(error.ToString());
    }
    // A deck too short to deal gets every game stuck: the largest table it serves deals each
    // player's starting cards and still has a story to draw.
    const auto tooShort = [&](const std::string& record, const char* field, int cards, int players) {
        const int needed = players * Constants::Rules::StartingCards + 1;
        if (cards >= needed) return;
        const ContentError error{content.Directory().generic_string(), record, field,
                                 "expected a deck that deals " + std::to_string(players) +
                                     (players == 1 ? " player" : " players") + " their starting cards and a story, " +
                                     std::to_string(needed) + " cards, found " + std::to_string(cards)};
        mistakes.push_back(error.ToString());
    };
    for (const Data::Deck* deck : {scene.baseDeck, scene.expansionDeck}) {
        if (!deck) continue;
        BoardWizard table;
        table.SelectOrdinaryGame(Constants::Rules::MaxPlayers);
        tooShort(deck->GetName(), "cards", table.CreateDeck({Platform::Ref<const Data::Deck>(deck)})->Count(),
                 Constants::Rules::MaxPlayers);
    }
    for (const Data::Quest* quest : content.All<Data::Quest>()) {
        const std::unique_ptr<Data::Deck> deck = quest->GetDeck();
        tooShort(quest->GetName(), "decks", deck ? deck->Count() : 0, 1);
    }
    return mistakes;
}

DrawnPictures GameSceneDrawing(const GameSceneNames& names) {
    return DrawnPictures([names](const ContentSet& content) { return GameScenePictures(content, names); },
                         CardTemplatePictures());
}

int CheckContent(const std::filesystem::path& dir, std::ostream& errors, const DrawnPictures& pictures,
                 const GameSceneNames& names, const PictureDecoder& decode) {
    const ContentLoadResult result = LoadWithPictures(dir, pictures, decode);
    if (!result.Ok()) {
        Report(dir, Lines(result.Errors), errors);
        return 1;
    }
    const std::vector<std::string> mistakes = GameSceneMistakes(*result.Content, names);
    if (mistakes.empty()) return 0;
    Report(dir, mistakes, errors);
    return 1;
}

std::unique_ptr<ContentSet> LoadContentOrReport(const std::filesystem::path& dir, std::ostream& errors,
                                                const DrawnPictures& pictures) {
    ContentLoadResult result = LoadWithPictures(dir, pictures);
    if (!result.Ok()) {
        Report(dir, Lines(result.Errors), errors);
        return nullptr;
    }
    return std::move(result.Content);
}

}  // namespace Bagwright
