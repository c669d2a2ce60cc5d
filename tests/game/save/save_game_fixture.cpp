/*
 * Plays seeded games without a player and pairs the text of their saves with a view of the live
 * game. Play points the scene's saver at the temporary folder and adds a recorder, which after a
 * frame with a new write flushes the saver, reads the file back and captures the game through
 * ViewGame. Continue and Restore go the other way: they parse such a text, resolve it against the
 * content, then play on from it or apply it to a newly loaded scene. The three share one harness,
 * so a call works on the scene the last one left.
 */
#include "save_game_fixture.h"

#include <ostream>

#include "game/data/item.h"
#include "game/data/quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/save/game_capture.h"
#include "game/save/game_restore.h"
#include "game/save/game_saver.h"
#include "game/save/saved_game_json.h"
#include "game/scene/game_scene.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"

namespace TestSupport {

using namespace Bagwright;

void PrintTo(const SaveMode& mode, std::ostream* os) { *os << mode.name; }

// Without a board or score manager the result holds just the record, or nothing, and the lists
// stay empty. Otherwise all three lists have one entry per player in the same order.
GameView ViewGame() {
    GameView view;
    if (auto record = Save::CaptureGame()) view.record = *record;
    BoardManager* boards = BoardManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    const Data::PlayerList* players = boards ? boards->GetPlayers() : nullptr;
    if (!players || !scores) return view;
    for (const auto& player : *players) {
        std::vector<std::string>& items = view.inventories.emplace_back();
        // An item that no longer exists still takes its place in the list, so a lost one shows up
        // as a difference and not as a shorter inventory.
        for (const auto& item : player->Items()) items.push_back(item ? item->Data().GetName() : "(gone)");
        const PlayerScore& score = scores->GetPlayerScore(*player);
        view.totals.push_back(score.Total());
        auto& points = view.points.emplace_back();
        for (const auto& [type, value] : score.GetBreakdown()) points[type] = value;
    }
    return view;
}

std::string Describe(const GameView& view) {
    std::string out = Save::WriteSavedGameJson(view.record);
    // One index serves both lists, which ViewGame fills together.
    for (size_t p = 0; p < view.inventories.size(); ++p) {
        out += "player " + std::to_string(p) + " total " + std::to_string(view.totals[p]) + ", inventory:";
        for (const std::string& item : view.inventories[p]) out += " " + item;
        out += "\n";
    }
    return out;
}

void PrintTo(const GameView& view, std::ostream* os) { *os << Describe(view); }

namespace {

// Runs after the saver in each frame and keeps every save it wrote.
class SaveRecorder : public Platform::Component {
public:
    GameSaver* saver = nullptr;
    std::vector<WrittenSave>* saves = nullptr;

protected:
    // Compares the saver's count of writes with the last one seen, so a frame without a write
    // costs nothing. Two writes within one frame would give one entry, with the later text.
    void OnAfterFrame() override {
        if (!saver || !saves || saver->Writes() == seen) return;
        seen = saver->Writes();
        // The file is read straight after this, so the write has to be finished first.
        saver->Flush();
        std::string text, reason;
        Platform::DurableFile::ReadFile(saver->File()->Path(), text, reason);
        WrittenSave& save = saves->emplace_back();
        save.text = text;
        // Taken from the running game and not from the text, so a fault in writing the save can't
        // hide in both sides of a later comparison.
        save.view = ViewGame();
        save.kind = Platform::EnumName(save.view.record.state);
        const auto& players = save.view.record.players;
        if (!players.empty() && players[static_cast<size_t>(save.view.record.activePlayer)].placingStartingCards)
            save.kind += " (starting cards)";
    }

private:
    int seen = 0;
};

GameSaver* SaverOf(Platform::Scene& scene) { return scene.FindObjectOfType<GameSaver>(); }

}  // namespace

// Members are built in the order the header declares them, so the content must stay declared
// before the harness that is given its scene.
SaveGameFixture::SaveGameFixture() : content(LoadShippedContent()), harness(content.scene) {}

SaveGameFixture::~SaveGameFixture() = default;

HeadlessPlayerSettings SaveGameFixture::Settings(const SaveMode& mode) const {
    HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
    settings.players = mode.players;
    settings.stacking = mode.stacking;
    settings.decks = mode.decks;
    if (mode.quest) settings.quest = content.content->Find<Data::Quest>(mode.quest);
    return settings;
}

SimGameResult SaveGameFixture::Play(const SaveMode& mode, std::vector<WrittenSave>* saves) {
    // Every game starts on the same empty preferences, so none unlocks anything for the next.
    Platform::Preferences::OpenInMemory();
    Platform::Random::Seed(mode.seed);
    SimGameSetup setup;
    setup.player = Settings(mode);
    Platform::Scene& scene = harness.Test().Scene();
    // Runs inside PlayGame, so the references it captures are still alive.
    setup.prepare = [&](HeadlessPlayer&) {
        GameSaver* saver = SaverOf(scene);
        if (!saver) return;
        saver->SetFile(Save::SaveFile(dir.Path()));
        Platform::Scene::ConstructionScope construction(scene);
        SaveRecorder& recorder = scene.CreateObject("SaveRecorder").AddComponent<SaveRecorder>();
        recorder.saver = saver;
        recorder.saves = saves;
    };
    return PlayGame(scene, harness.Test().Loop(), setup);
}

// A text that can't be read or resolved gives a default result with the reason in the error, and
// no game is played. The game and its resolved form are passed on as pointers to locals, which
// live until PlayGame returns.
SimGameResult SaveGameFixture::Continue(const SaveMode& mode, const std::string& text, std::string& error,
                                        bool keepPreferences) {
    if (!keepPreferences) Platform::Preferences::OpenInMemory();
    Save::SavedGame game;
    Save::ResolvedGame resolved;
    if (!Save::ReadSavedGameJson(text, game, error) ||
        !Save::ResolveSavedGame(game, *content.content, resolved, error))
        return {};
    SimGameSetup setup;
    setup.player = Settings(mode);
    setup.resume = &game;
    setup.resolved = &resolved;
    return PlayGame(harness.Test().Scene(), harness.Test().Loop(), setup);
}

bool SaveGameFixture::Restore(const std::string& text, std::string& error) {
    Save::SavedGame game;
    Save::ResolvedGame resolved;
    if (!Save::ReadSavedGameJson(text, game, error) ||
        !Save::ResolveSavedGame(game, *content.content, resolved, error))
        return false;
    Platform::Scene& scene = harness.Test().Scene();
    if (!scene.LoadNow(GameSceneName)) {
        error = "no game scene";
        return false;
    }
    // Gives the new scene one frame before the saved game is applied to its objects.
    harness.Test().Step();
    return Save::ApplySavedGame(game, resolved, error);
}

}  // namespace TestSupport
