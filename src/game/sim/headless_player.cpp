#include "game/sim/headless_player.h"

#include <algorithm>
#include <optional>

#include "game/data/board.h"
#include "game/data/story.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_start_turn.h"
#include "game/tableau/card.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/log/log.h"
#include "platform/loop/random.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

namespace {

using Constants::ItemType;

Data::Player* Active() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayer() : nullptr;
}

int RandomIndex(size_t count) {
    return Platform::Random::Bot().Range(0, static_cast<int>(count));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<size_t>(RandomIndex(i))]);
}

// What a loot card is worth at a glance: its items, junk counting against it.
int GlanceValue(const Data::Card* card) {
    const Data::Bag* bag = card ? card->Bag() : nullptr;
    int value = 0;
    if (!bag) return value;
    for (const Data::BagTransform& placement : bag->Contents()) {
        if (const Data::Item* item = placement.Item())
            value += item->Type() == ItemType::Junk ? -1 : 1;
    }
    return value;
}

// The layer buttons under a story option: only with Have, a hide rune in the inventory and a
// card already laid.
bool LayersOffered(const Data::ItemRequirement* requirement, const Data::Player& player) {
    if (!requirement || requirement->Type() != Constants::RequirementType::Have ||
        player.CardsInBag().empty())
        return false;
    const CardPlacement* placement = CardPlacement::Instance();
    const Data::Item* hideRune = placement ? placement->hideRune.Get() : nullptr;
    if (!hideRune) return false;
    return std::any_of(player.Items().begin(), player.Items().end(),
                       [&](const auto& ref) { return ref && &ref->Data() == hideRune; });
}

}  // namespace

void HeadlessPlayer::OnFrame() {
    GameManager* game = GameManager::Instance();
    // A change already asked for (a quest ending the game) comes before anything a player does.
    if (!game || !stats.stuck.empty() || game->HasPendingStateChange()) return;
    switch (game->State()) {
        case GameState::Setup:
            if (setupDone) {
                PressHandOver();
            } else {
                FillSetup();
            }
            break;
        case GameState::SquireSelect:
            RecruitSquire();
            break;
        case GameState::Story:
            FaceStory();
            break;
        case GameState::CardPlacement:
            PlaceCard();
            break;
        case GameState::DrawNextStory:
            ChoosePile();
            break;
        case GameState::NextPlayer:
            PressHandOver();
            break;
        case GameState::PlayerScoring:
            Score();
            break;
        default:
            break;
    }
}

void HeadlessPlayer::Score() {
    UIScreensManager* screens = UIScreensManager::Instance();
    Platform::Canvas* shown = screens ? screens->CurrentScreen() : nullptr;
    if (shown && shown->GetComponent<UIMorphRuneScreen>()) {
        ChooseMorphRune();
        screens->Back();  // the screen's Done: the scoring screen looks for the next rune
        return;
    }
    GameManager::Instance()->SetState(GameState::NextPlayer);
}

void HeadlessPlayer::ChooseMorphRune() {
    const UIMorphRuneScreen* screen = UIScreensManager::Instance()->CurrentScreen()->GetComponent<UIMorphRuneScreen>();
    std::vector<UISetMorphRuneButton*> entries;
    for (const auto& element : screen->ListElements()) {
        UISetMorphRuneButton* entry = element ? element->GetComponent<UISetMorphRuneButton>() : nullptr;
        if (entry && entry->EntryItem() && entry->Rune()) entries.push_back(entry);
    }
    Data::Player* player = Active();
    if (entries.empty() || !player) return;
    size_t pick = 0;
    if (settings.policy == BotPolicy::Random) {
        pick = static_cast<size_t>(RandomIndex(entries.size()));
    } else {
        // Each entry tried in turn; the first of the best totals is kept.
        ScoreManager& scores = *ScoreManager::Instance();
        int best = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i]->SetDataAndImage();
            scores.UpdatePlayerScore(*player);
            const int total = scores.GetPlayerScore(*player).Total();
            if (i == 0 || total > best) {
                best = total;
                pick = i;
            }
        }
    }
    if (Platform::Button* button = entries[pick]->GetComponent<Platform::Button>()) {
        button->Click();
    } else {
        entries[pick]->SetDataAndImage();
    }
    ++stats.morphRunesChosen;
}

void HeadlessPlayer::Stuck(const std::string& why) {
    stats.stuck = why;
    Platform::Log::Error("[HeadlessPlayer] " + why, this);
}

// ---- Setup, hand-over, squires -----------------------------------------------------------

void HeadlessPlayer::FillSetup() {
    GameManager& game = *GameManager::Instance();
    BoardWizard& wizard = BoardWizard::Instance();
    setupDone = true;
    if (const Data::Quest* quest = settings.quest.Get()) {
        // The campaign path: the quest list, the quest's details, Start.
        wizard.SelectCampaign();
        wizard.SelectQuest(*quest);
        if (!wizard.StartQuest()) {
            Stuck("the quest could not be started");
            return;
        }
        game.SetState(GameState::SquireSelect);
        return;
    }
    // The ordinary path: player count, decks, squire variant, then Start on the summary.
    wizard.SelectOrdinaryGame(settings.players);
    std::vector<Platform::Ref<const Data::Deck>> decks;
    using Selection = BoardWizard::DeckSelection;
    if (settings.decks != Selection::Glimmerfall) decks.push_back(settings.baseDeck);
    if (settings.decks != Selection::Bagwright) decks.push_back(settings.expansionDeck);
    wizard.SelectDecks(settings.decks, std::move(decks));
    wizard.StackingVariant = settings.stacking;
    if (wizard.PlayerCount() < 2) {
        game.SetState(GameState::SquireSelect);
        return;
    }
    // With several players the summary hands over to the first player before squire choice.
    Platform::Canvas* screen = game.startTurnScreen.Get();
    UIStartTurn* handOver = screen ? screen->GetComponentInChildren<UIStartTurn>(true) : nullptr;
    UIScreensManager* screens = UIScreensManager::Instance();
    if (!handOver || !screens) {
        Stuck("the scene has no hand-over screen to start a game of several players");
        return;
    }
    handOver->SetStartTurnAction([] {
        if (GameManager* g = GameManager::Instance()) g->SetState(GameState::SquireSelect);
    });
    screens->ChangeScreen(*screen);
}

void HeadlessPlayer::PressHandOver() {
    GameManager& game = *GameManager::Instance();
    Platform::Canvas* screen = game.startTurnScreen.Get();
    if (!screen || !screen->Enabled()) return;
    UIStartTurn* handOver = screen->GetComponentInChildren<UIStartTurn>(true);
    if (Platform::Button* button = handOver ? handOver->startTurn.Get() : nullptr) button->Click();
}

void HeadlessPlayer::RecruitSquire() {
    Data::Player* player = Active();
    if (!player) return;
    const BoardWizard& wizard = BoardWizard::Instance();
    // The carousel's pool: the chosen sets' squires, Zizu only once unlocked, doubled for
    // stacking when short, less one of each squire already recruited.
    std::vector<const Data::Squire*> pool;
    auto add = [&](const std::vector<Platform::Ref<const Data::Squire>>& squires) {
        for (const auto& s : squires) {
            if (s) pool.push_back(s.Get());
        }
    };
    if (wizard.SelectedDecks != BoardWizard::DeckSelection::Glimmerfall) add(settings.baseSquires);
    if (wizard.SelectedDecks != BoardWizard::DeckSelection::Bagwright)
        add(settings.expansionSquires);
    AchievementManager* achievements = AchievementManager::Instance();
    if (const Data::Squire* zizu = settings.zizu.Get();
        zizu && !(achievements && achievements->ZizuUnlocked())) {
        if (auto it = std::find(pool.begin(), pool.end(), zizu); it != pool.end()) pool.erase(it);
    }
    if (wizard.StackingVariant && pool.size() < static_cast<size_t>(2 * wizard.PlayerCount())) {
        const std::vector<const Data::Squire*> once = pool;
        pool.insert(pool.end(), once.begin(), once.end());
    }
    const std::vector<const Data::Squire*> offered = pool;
    if (const Data::PlayerList* players = BoardManager::Instance()->GetPlayers()) {
        for (const auto& p : *players) {
            for (const auto& taken : p->Squires) {
                if (auto it = std::find(pool.begin(), pool.end(), taken.Get()); it != pool.end())
                    pool.erase(it);
            }
        }
    }
    // More players than the sets have squires (the expansion alone has three) would leave the
    // last ones nobody to recruit; they share squires already taken instead.
    if (pool.empty()) pool = offered;
    if (pool.empty()) {
        Stuck("no squire left to recruit for the chosen card sets");
        return;
    }
    player->Squires.emplace_back(pool[static_cast<size_t>(RandomIndex(pool.size()))]);
    // The stacking variant recruits a second squire on the same screen.
    if (wizard.StackingVariant && player->Squires.size() <= 1) return;
    GameManager::Instance()->SetState(GameState::InventorySelect);
}

// ---- The story ---------------------------------------------------------------------------

void HeadlessPlayer::FaceStory() {
    GameManager& game = *GameManager::Instance();
    BoardManager& boards = *BoardManager::Instance();
    CardPlacement& placement = *CardPlacement::Instance();
    Data::Player* player = Active();
    const Data::Story* story = boards.GetCurrentStory();
    hasPlan = false;

    // The options the screen makes available: the first two the player meets.
    std::vector<PlacementChoice> choices;
    if (player && story) {
        const auto& requirements = story->Requirements();
        for (size_t i = 0; i < requirements.size() && i < 2; ++i) {
            if (requirements[i].IsSatisfiedBy(*player))
                choices.push_back({&requirements[i], LayersOffered(&requirements[i], *player)});
        }
    }
    std::vector<LootTake> takes;
    for (int pile = 0; pile < 2 && !choices.empty(); ++pile) {
        const BoardManager::LootPile* loot =
            pile == 0 ? boards.GetCurrentLeftLoot() : boards.GetCurrentRightLoot();
        if (loot && !loot->empty() && loot->top())
            TryLoot(pile, *loot->top(), *player, choices, takes);
    }
    const LootTake* take = player ? PickTake(takes, *player) : nullptr;

    placement.ClearActiveRequirement();
    if (!take) {
        ++stats.passes;
        game.SetState(GameState::DrawNextStory);
        return;
    }
    // As the story screen does: the option first, then the pile.
    placement.SetActiveRequirement(*choices[static_cast<size_t>(take->choice)].requirement);
    if (!boards.TakeLoot(take->pile)) {
        Stuck("the loot pile " + std::to_string(take->pile) + " gave no card");
        return;
    }
    ++stats.lootTaken;
    plan = take->pose;
    hasPlan = true;
    game.SetState(GameState::CardPlacement);
}

void HeadlessPlayer::TryLoot(int pile, const Data::Card& data, Data::Player& player,
                             const std::vector<PlacementChoice>& choices,
                             std::vector<LootTake>& takes) {
    // Before taking the loot, the card is tried where it would lie: once taken it cannot be
    // put back.
    Card* trial = CardFactory::Instance()->CreateCard(data, false);
    if (!trial) return;
    {
        PlacementSearch search(*trial, player);
        if (settings.verifySearch) Verify(search, choices);
        const bool greedy = settings.policy == BotPolicy::Greedy;
        std::vector<PlacementCandidate> candidates = search.Enumerate(choices, greedy);
        if (greedy) {
            PlacementCandidate chosen;
            int choice = 0;
            int score = 0;
            if (ChoosePose(search, candidates, choices, chosen, choice, &score))
                takes.push_back({pile, choice, chosen.pose, score});
        } else {
            // One pick per option that has a legal placement, so every (option, pile) pair is
            // as likely as any other.
            for (size_t c = 0; c < choices.size(); ++c) {
                std::vector<PlacementCandidate> under;
                for (const PlacementCandidate& k : candidates) {
                    if (k.choices & (1u << c)) under.push_back(k);
                }
                for (PlacementCandidate& k : under) k.choices = 1;
                const std::vector<PlacementChoice> only = {choices[c]};
                PlacementCandidate chosen;
                int ignored = 0;
                if (ChoosePose(search, under, only, chosen, ignored, nullptr))
                    takes.push_back({pile, static_cast<int>(c), chosen.pose, 0});
            }
        }
    }
    Discard(*trial);
}

const HeadlessPlayer::LootTake* HeadlessPlayer::PickTake(const std::vector<LootTake>& takes,
                                                         Data::Player& player) {
    if (takes.empty()) return nullptr;
    if (settings.policy == BotPolicy::Random)
        return &takes[static_cast<size_t>(RandomIndex(takes.size()))];
    const LootTake* best = nullptr;
    int ties = 0;
    for (const LootTake& t : takes) {
        if (!best || t.score > best->score) {
            best = &t;
            ties = 1;
        } else if (t.score == best->score && RandomIndex(static_cast<size_t>(++ties)) == 0) {
            best = &t;
        }
    }
    // Passing keeps the total; a greedy player takes nothing that lowers it.
    ScoreManager* scores = ScoreManager::Instance();
    if (scores && best->score < scores->GetPlayerScore(player).Total()) return nullptr;
    return best;
}

// ---- Placing -----------------------------------------------------------------------------

bool HeadlessPlayer::Holds(PlacementSearch& search, const PlacementCandidate& candidate,
                           const std::vector<PlacementChoice>& choices, int& choice) {
    std::vector<int> order;
    for (size_t i = 0; i < choices.size() && i < PlacementSearch::MaxChoices; ++i) {
        if (candidate.choices & (1u << i)) order.push_back(static_cast<int>(i));
    }
    if (settings.policy == BotPolicy::Random) Shuffle(order);
    search.Apply(candidate.pose);
    for (int i : order) {
        if (search.Check(choices[static_cast<size_t>(i)]) == PlacementRule::None) {
            choice = i;
            return true;
        }
        ++stats.searchMismatches;
    }
    return false;
}

bool HeadlessPlayer::ChoosePose(PlacementSearch& search,
                                std::vector<PlacementCandidate>& candidates,
                                const std::vector<PlacementChoice>& choices,
                                PlacementCandidate& chosen, int& chosenChoice, int* bestScore) {
    const Data::Player* player = Active();
    // On an empty tableau every pose scores alike: nothing to count.
    const bool counting = bestScore && player && !player->CardsInBag().empty();
    if (!counting) {
        while (!candidates.empty()) {
            const size_t i = static_cast<size_t>(RandomIndex(candidates.size()));
            if (Holds(search, candidates[i], choices, chosenChoice)) {
                chosen = candidates[i];
                if (bestScore) *bestScore = 0;
                return true;
            }
            candidates.erase(candidates.begin() + static_cast<long>(i));
        }
        return false;
    }
    // The best guesses first, equal guesses in random order; then an exact count of a few.
    Shuffle(candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PlacementCandidate& a, const PlacementCandidate& b) {
                         return a.estimate > b.estimate;
                     });
    int counted = 0;
    int ties = 0;
    for (const PlacementCandidate& c : candidates) {
        if (counted >= std::max(1, settings.scoredCandidates)) break;
        int choice = 0;
        if (!Holds(search, c, choices, choice)) continue;
        const int score = search.ScoreAfter(c);
        ++counted;
        ++stats.exactCounts;
        if (counted == 1 || score > *bestScore) {
            *bestScore = score;
            chosen = c;
            chosenChoice = choice;
            ties = 1;
        } else if (score == *bestScore && RandomIndex(static_cast<size_t>(++ties)) == 0) {
            chosen = c;
            chosenChoice = choice;
        }
    }
    return counted > 0;
}

void HeadlessPlayer::Verify(PlacementSearch& search, const std::vector<PlacementChoice>& choices) {
    int refused = 0;
    for (const Pose& pose : search.Poses(true)) {
        for (const PlacementChoice& choice : choices) {
            if (pose.bottom && !choice.layers) continue;
            const PlacementRule model = search.Judge(pose, choice);
            if (model != PlacementRule::None && refused++ % std::max(1, settings.verifyStride) != 0)
                continue;
            ++stats.posesVerified;
            search.Apply(pose);
            const PlacementRule real = search.Check(choice);
            if (model == real) continue;
            if (stats.searchMismatches++ < 5) {
                Platform::Log::Error(
                    "[HeadlessPlayer] the search judged pose (" + std::to_string(pose.x) + ", " +
                        std::to_string(pose.y) + ", turns " + std::to_string(pose.turns) +
                        (pose.bottom ? ", bottom" : ", top") + ") of \"" +
                        search.TrialCard().GetName() + "\" " + Platform::EnumName(model) +
                        ", the rules " + Platform::EnumName(real),
                    this);
            }
        }
    }
}

bool HeadlessPlayer::LayAndLock(Card& card) {
    Data::Player* player = Active();
    CardPlacement* placement = CardPlacement::Instance();
    if (!player || !placement) return false;
    PlacementSearch search(card, *player);
    // The requirement is copied: the checks below set and clear the active one.
    std::optional<Data::ItemRequirement> requirement;
    if (const Data::ItemRequirement* active = placement->ActiveRequirement()) requirement = *active;
    std::vector<PlacementChoice> choices;
    if (player->IsPlacingStartingCards) {
        // Starting cards may go under the first one.
        choices.push_back({nullptr, !player->CardsInBag().empty()});
    } else {
        const Data::ItemRequirement* r = requirement ? &*requirement : nullptr;
        choices.push_back({r, LayersOffered(r, *player)});
    }

    bool laid = false;
    if (hasPlan) {
        search.Apply(plan);
        laid = search.Check(choices.front()) == PlacementRule::None;
        if (!laid) ++stats.searchMismatches;
        hasPlan = false;
    }
    if (!laid) {
        if (settings.verifySearch) Verify(search, choices);
        std::vector<PlacementCandidate> candidates =
            search.Enumerate(choices, settings.policy == BotPolicy::Greedy);
        PlacementCandidate chosen;
        int choice = 0;
        int score = 0;
        laid = ChoosePose(search, candidates, choices, chosen, choice,
                          settings.policy == BotPolicy::Greedy ? &score : nullptr);
        if (laid) search.Apply(chosen.pose);
    }
    if (!laid) {
        // A starting card cannot be passed: when no pose is legal the game cannot go on.
        stats.blocked = player->IsPlacingStartingCards;
        Stuck((stats.blocked ? "the rules allow no placement of the starting card \""
                             : "no legal placement for \"") +
              card.GetName() + "\"");
        return false;
    }
    if (OnConfirm) OnConfirm(card);
    card.LockPlacement();
    ++stats.placements;
    return true;
}

void HeadlessPlayer::PlaceCard() {
    SelectionManager* selection = SelectionManager::Instance();
    Card* card = selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
    if (card && !card->IsLocked()) {
        if (!LayAndLock(*card)) return;
        // Locking a starting card with a successor places it at once and brings the next.
        if (selection->Current() != card) return;
    }
    EndTurn();
}

void HeadlessPlayer::EndTurn() {
    GameManager& game = *GameManager::Instance();
    game.SetState(game.LastState() == GameState::Story ? GameState::DrawNextStory
                                                       : GameState::NextPlayer);
}

// ---- After the turn ----------------------------------------------------------------------

void HeadlessPlayer::ChoosePile() {
    BoardManager& boards = *BoardManager::Instance();
    const Data::Board* board = boards.Board();
    // With one card or none left the flow moves the story card itself.
    if (!board || !board->Deck || board->Deck->Count() < 2) return;
    const BoardManager::LootPile* left = boards.GetCurrentLeftLoot();
    const BoardManager::LootPile* right = boards.GetCurrentRightLoot();
    const bool leftHolds = left && !left->empty();
    const bool rightHolds = right && !right->empty();
    int pile;
    if (leftHolds && rightHolds) {
        if (settings.policy == BotPolicy::Greedy) {
            // Cover the poorer card, so the better one stays within reach.
            const int l = GlanceValue(left->top().Get());
            const int r = GlanceValue(right->top().Get());
            pile = l == r ? RandomIndex(2) : (l < r ? 0 : 1);
        } else {
            pile = RandomIndex(2);
        }
    } else {
        // The screen sends the card to the empty pile.
        pile = leftHolds ? 1 : 0;
    }
    boards.ClearCurrentStory(pile);
    GameManager::Instance()->SetState(GameState::NextPlayer);
}

}  // namespace Bagwright
