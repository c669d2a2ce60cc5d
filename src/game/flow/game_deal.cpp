/*
 * Records the setup and seed of the current game so that it can be dealt again. Begin makes the
 * record; PlayAgain keeps a copy, restores the seed and reloads the scene. TakeReplay then hands
 * out that copy once, and Fill puts it into a wizard.
 */
#include "game/flow/game_deal.h"

#include <random>

#include "platform/loop/random.h"
#include "platform/scene/scene.h"

namespace Bagwright {

uint64_t GameDeal::FreshSeed() {
    std::random_device device;
    // Gives 1 to FreshSeedLimit - 1: with a limit of 10, a device value of 8 gives 9 and 9 gives
    // 1.
    return 1 + device() % static_cast<unsigned>(FreshSeedLimit - 1);
}

namespace {

DealSetup DealOf(const BoardWizard& wizard, uint64_t seed) {
    DealSetup deal;
    deal.seed = seed;
    deal.players = wizard.PlayerCount();
    deal.decks = wizard.SelectedDecks;
    deal.sourceDecks = wizard.SourceDecks;
    deal.stacking = wizard.StackingVariant;
    deal.quest = wizard.Quest;
    return deal;
}

}  // namespace

uint64_t GameDeal::Begin(const BoardWizard& wizard) {
    Platform::RandomStream& game = Platform::Random::Game();
    // After a draw the seed alone no longer describes the stream, so a new one is set. With no
    // draws the seed stands, which lets the one from PlayAgain survive.
    if (game.State().draws != 0) Platform::Random::Seed(static_cast<uint64_t>(game.Range(1, FreshSeedLimit)));
    current = DealOf(wizard, game.State().seed);
    current->game = FreshGameId();
    return current->seed;
}

void GameDeal::Resume(const BoardWizard& wizard, uint64_t seed, uint64_t game) {
    current = DealOf(wizard, seed);
    current->game = game != 0 ? game : FreshGameId();
}

uint64_t GameDeal::FreshGameId() {
    // From the device, never from the game's streams: an id must not shift a deal.
    std::random_device device;
    for (;;) {
        const uint64_t id = (uint64_t{device()} << 32) ^ device();
        // Zero is rejected because Resume reads it as having no id.
        if (id != 0) return id;
    }
}

void GameDeal::PlayAgain() {
    if (!current) {
        LogWarning("No deal has been played yet; there is nothing to deal again.");
        return;
    }
    replay = current;
    Platform::Random::Seed(current->seed);
    GetScene().Reload();
}

std::optional<DealSetup> GameDeal::TakeReplay() { return std::exchange(replay, std::nullopt); }

void GameDeal::Fill(BoardWizard& wizard, const DealSetup& deal) {
    if (const Data::Quest* quest = deal.quest.Get()) {
        wizard.SelectCampaign();
        wizard.SelectQuest(*quest);
        wizard.StartQuest();
        return;
    }
    // This resets decks and variant, so it must precede the two lines below.
    wizard.SelectOrdinaryGame(deal.players);
    wizard.SelectDecks(deal.decks, deal.sourceDecks);
    wizard.StackingVariant = deal.stacking;
}

}  // namespace Bagwright
