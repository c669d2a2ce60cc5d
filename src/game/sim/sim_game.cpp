/*
 * Plays one complete game and hands back its outcome. The scene is loaded first, then card bounds
 * and any saved game are applied, then the bot is added, and frames run until the flow says
 * GameOver, the bot says it is stuck or the frame limit is reached. Scores, squires and medals are
 * read from the manager singletons at the end, so that has to happen while the played scene is
 * still loaded.
 */
#include "game/sim/sim_game.h"

#include <thread>

#include "game/data/board.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/save/game_restore.h"
#include "game/save/game_saver.h"
#include "game/tableau/card_factory.h"

namespace Bagwright {

namespace {

// Frames of a sixtieth of a second: the one-frame delays of the flow are all the game waits for.
constexpr float FrameSeconds = 1.0f / 60.0f;

// Returns with the result untouched when there is no board, player list or score manager, so a
// game that stopped before its setup reports no players.
void ReadResults(SimGameResult& result) {
    BoardManager* boards = BoardManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    if (!board || !board->Players || !scores) return;
    for (const auto& player : *board->Players) {
        SimPlayerResult& p = result.players.emplace_back();
        const PlayerScore& score = scores->GetPlayerScore(*player);
        p.score = score.Total();
        for (const auto& [type, value] : score.GetBreakdown()) p.points[type] = value;
        // Null squire entries are skipped, so the first name in the list is the first squire
        // actually present.
        for (const auto& squire : player->Squires) {
            if (squire) p.squires.push_back(squire->GetName());
        }
        p.cardsPlaced = static_cast<int>(player->CardsInBag().size());
    }
    if (board->Players->size() == 1)
        result.soloWon = scores->CheckPlayerWon(*board->Players->front());
    if (board->Quest) {
        result.quest = true;
        Data::Player& first = *board->Players->front();
        result.medal = board->Quest->GetMedal(first, scores->GetPlayerScore(first).Total());
    }
}

// Every world card of the game is bounded by `size`, in place of the game's own bounds.
void BoundCards(glm::vec2 size) {
    // Both bounds get the same value, so the size holds whichever of the two the factory uses.
    if (CardFactory* factory = CardFactory::Instance())
        factory->tableauBounds = factory->mixedSetsTableauBounds = size;
}

}  // namespace

HeadlessPlayerSettings PlayerSettingsFor(const GameSceneContent& content) {
    HeadlessPlayerSettings settings;
    settings.baseDeck = content.baseDeck;
    settings.expansionDeck = content.expansionDeck;
    settings.zizu = content.zizu;
    if (content.content) {
        // Glimmerfall squires go to the expansion list and those of every other set to the base
        // list; without content both lists stay empty.
        for (const Data::Squire* squire : content.content->All<Data::Squire>()) {
            (squire->Set() == Constants::Set::Glimmerfall ? settings.expansionSquires
                                                          : settings.baseSquires)
                .emplace_back(squire);
        }
    }
    return settings;
}

SimGameResult PlayGame(Platform::Scene& scene, Platform::FrameLoop& loop,
                       const SimGameSetup& setup) {
    SimGameResult result;
    if (!scene.LoadNow(setup.sceneName)) {
        result.unfinished = "the scene \"" + setup.sceneName + "\" is not registered";
        return result;
    }
    if (setup.cardBounds != glm::vec2(0)) BoundCards(setup.cardBounds);
    if (setup.resume && setup.resolved) {
        // The scene's first frame brings the flow to its setup, where a saved game goes on.
        loop.RunFrame(FrameSeconds);
        std::string error;
        // A failed restore returns before the bot exists and before results are read, so the
        // caller gets the reason and no scores.
        if (!Save::ApplySavedGame(*setup.resume, *setup.resolved, error)) {
            result.unfinished = "the saved game could not be continued: " + error;
            return result;
        }
    }
    // Declared outside the block because the loop and the final statistics need it; both test it
    // before use.
    Platform::Ref<HeadlessPlayer> player;
    {
        Platform::Scene::ConstructionScope construction(scene);
        HeadlessPlayer& bot = scene.CreateObject("HeadlessPlayer").AddComponent<HeadlessPlayer>();
        bot.settings = setup.player;
        if (setup.resume) bot.ContinueSavedGame();
        player = &bot;
    }
    if (setup.prepare) setup.prepare(*player);

    // The state is tested before each frame, so a game that is over runs no further frame. The
    // count covers completed frames of this loop, not the one run for a restore.
    for (; result.frames < setup.maxFrames; ++result.frames) {
        const GameManager* game = GameManager::Instance();
        if (game && game->State() == GameState::GameOver) {
            result.finished = true;
            break;
        }
        if (player && !player->Stats().stuck.empty()) break;
        const auto frameStart = std::chrono::steady_clock::now();
        loop.RunFrame(FrameSeconds);
        // The wait is measured from the frame's start: with 16 ms asked for and 5 ms of work it
        // sleeps about 11 ms, and a slower frame does not wait.
        if (setup.frameTime.count() > 0) std::this_thread::sleep_until(frameStart + setup.frameTime);
    }
    // The save's last change is on the disk before anyone looks for a save to continue.
    if (GameSaver* saver = scene.FindObjectOfType<GameSaver>()) saver->Flush();
    if (const HeadlessPlayer* bot = player.Get()) result.bot = bot->Stats();
    if (!result.finished) {
        // Needs the bot statistics copied just above, since a stuck reason takes precedence over
        // the frame limit message.
        result.unfinished =
            !result.bot.stuck.empty()
                ? result.bot.stuck
                : "no game over after " + std::to_string(setup.maxFrames) + " frames";
    }
    // Also runs for unfinished games, whose scores are then those at the point of stopping.
    ReadResults(result);
    return result;
}

}  // namespace Bagwright
