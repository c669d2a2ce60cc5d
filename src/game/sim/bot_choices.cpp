/*
 * Makes a bot player's decisions: which squire to recruit, which story option and pile to take,
 * where a card lies, which pile to cover and what a morph rune becomes. FaceStory tries the loot
 * cards on the table and stores the pose of its pick as the plan; PoseCard uses that plan once and
 * searches again if the rules refuse it. Both rely on ChoosePose, which accepts a pose only after
 * Holds has put it to the rules. The Random policy draws lots where Greedy compares scores, and
 * stats gathers counts and the reason for getting stuck.
 */
#include "game/sim/bot_choices.h"

#include <algorithm>
#include <optional>

#include "game/data/board.h"
#include "game/data/story.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/squire_offer.h"
#include "game/flow/turn_manager.h"
#include "game/flow/player_actions.h"
#include "game/tableau/card.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "game/tableau/placement_spots.h"
#include "platform/log/log.h"
#include "platform/loop/random.h"

namespace Bagwright {

namespace {

using Constants::ItemType;

Data::Player* Active() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayer() : nullptr;
}

// The result is used directly as an index, so the count must be at least 1 and the upper bound is
// never itself an index.
int RandomIndex(size_t count) {
    return Platform::Random::Bot().Range(0, static_cast<int>(count));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    // Works from the end, swapping each slot with a random one at or before it, so a list of none
    // or one is left alone.
    for (size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<size_t>(RandomIndex(i))]);
}

// What a loot card is worth at a glance: its items, junk counting against it.
int GlanceValue(const Data::Card* card) {
    const Data::Bag* bag = card ? card->Bag() : nullptr;
    int value = 0;
    if (!bag) return value;
    for (const Data::BagTransform& placement : bag->Contents()) {
        // Two ordinary items and one junk item come to 1 + 1 - 1 = 1; a placement without an item
        // counts nothing.
        if (const Data::Item* item = placement.Item())
            value += item->Type() == ItemType::Junk ? -1 : 1;
    }
    return value;
}

// The layer buttons under a story option, as the placement controls offer them.
bool LayersOffered(const Data::ItemRequirement* requirement, const Data::Player& player) {
    const CardPlacement* placement = CardPlacement::Instance();
    // The qualified name reaches the three-argument function of the enclosing namespace; a plain
    // call would find this two-argument one first.
    return Bagwright::LayersOffered(requirement, player, placement ? placement->hideRune.Get() : nullptr);
}

}  // namespace

void BotChoices::Stuck(const std::string& why) {
    stats.stuck = why;
    Platform::Log::Error("[Bot] " + why);
}

// ---- Squires -----------------------------------------------------------------------------

const Data::Squire* BotChoices::SquireToRecruit() {
    const std::vector<const Data::Squire*> pool =
        SquiresOffered({settings.baseSquires, settings.expansionSquires, settings.zizu.Get()});
    // RandomIndex needs something to draw from, so an empty pool is reported and gives null, which
    // the caller must expect.
    if (pool.empty()) {
        Stuck("no squire left to recruit for the chosen card sets");
        return nullptr;
    }
    return pool[static_cast<size_t>(RandomIndex(pool.size()))];
}

// ---- The story ---------------------------------------------------------------------------

StoryDecision BotChoices::FaceStory() {
    BoardManager* boards = BoardManager::Instance();
    Data::Player* player = Active();
    const Data::Story* story = boards ? boards->GetCurrentStory() : nullptr;
    // A plan left from an earlier story must not reach PoseCard for a different card.
    hasPlan = false;

    // The options the screen makes available: the first two the player meets.
    std::vector<PlacementChoice> choices;
    // Runs parallel to choices and holds each choice's index in the story: when only the second
    // option is met, choices has one entry and options[0] is 1.
    std::vector<int> options;
    if (player && story) {
        const auto& requirements = story->Requirements();
        for (size_t i = 0; i < requirements.size() && i < 2; ++i) {
            if (requirements[i].IsSatisfiedBy(*player)) {
                choices.push_back({&requirements[i], LayersOffered(&requirements[i], *player)});
                options.push_back(static_cast<int>(i));
            }
        }
    }
    std::vector<LootTake> takes;
    std::vector<const Data::Card*> piles;
    // Choices are filled only when both the player and the story exist, so a choice at hand also
    // makes boards and player safe to dereference in the loop.
    for (int pile = 0; pile < 2 && !choices.empty(); ++pile) {
        const BoardManager::LootPile* loot =
            pile == 0 ? boards->GetCurrentLeftLoot() : boards->GetCurrentRightLoot();
        if (loot && !loot->empty() && loot->top()) {
            piles.push_back(loot->top().Get());
            TryLoot(pile, *loot->top(), *player, choices, takes);
        }
    }
    if (choices.empty()) return {.forced = StoryDecision::Forced::NoOptionMet};
    // A pose the bot found is room enough; without one, the story screen's own question of
    // each pile's card decides whether the pass is forced.
    if (takes.empty()) {
        bool room = false;
        if (CardPlacement* rules = CardPlacement::Instance()) {
            for (const Data::Card* card : piles) {
                for (const PlacementChoice& choice : choices)
                    room = room || HasLegalPose(*rules, *card, choice.requirement, *player);
            }
        }
        return {.forced = room ? StoryDecision::Forced::No : StoryDecision::Forced::NoRoom};
    }
    const LootTake* take = player ? PickTake(takes, *player) : nullptr;
    // PickTake returns null when a greedy player would lose points by every take; the bot then
    // passes although a card would fit.
    if (!take) return {};
    plan = take->pose;
    hasPlan = true;
    // The take's choice counts only the options met, so it is turned back into the story's own
    // index here.
    return {true, options[static_cast<size_t>(take->choice)], take->pile};
}

void BotChoices::TryLoot(int pile, const Data::Card& data, Data::Player& player,
                             const std::vector<PlacementChoice>& choices,
                             std::vector<LootTake>& takes) {
    // Before taking the loot, the card is tried where it would lie: once taken it cannot be
    // put back.
    Card* trial = CardFactory::Instance()->CreateCard(data, false);
    if (!trial) return;
    {
        // The inner block ends the search, which was built on the trial card, before that card is
        // discarded below.
        PlacementSearch search(*trial, player);
        if (settings.verifySearch) Verify(search, choices);
        const bool greedy = settings.policy == BotPolicy::Greedy;
        std::vector<PlacementCandidate> candidates = search.Enumerate(choices, greedy);
        // Greedy weighs all met options together and offers at most one take for each pile, with
        // its score.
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
                    // Bit c of the mask says that the pose suits choice c, so a mask of 2 suits
                    // only the second choice.
                    if (k.choices & (1u << c)) under.push_back(k);
                }
                // The list passed on holds a single choice at index 0, so the mask is renumbered
                // to bit 0 to match it.
                for (PlacementCandidate& k : under) k.choices = 1;
                const std::vector<PlacementChoice> only = {choices[c]};
                PlacementCandidate chosen;
                int ignored = 0;
                // The null score tells ChoosePose to draw at random; the take's score of 0 is
                // never compared under this policy.
                if (ChoosePose(search, under, only, chosen, ignored, nullptr))
                    takes.push_back({pile, static_cast<int>(c), chosen.pose, 0});
            }
        }
    }
    Discard(*trial);
}

const BotChoices::LootTake* BotChoices::PickTake(const std::vector<LootTake>& takes,
                                                         Data::Player& player) {
    if (takes.empty()) return nullptr;
    if (settings.policy == BotPolicy::Random)
        return &takes[static_cast<size_t>(RandomIndex(takes.size()))];
    const LootTake* best = nullptr;
    int ties = 0;
    for (const LootTake& t : takes) {
        if (!best || t.score > best->score) {
            best = &t;
            // The nth equal score replaces the pick with a chance of 1 in n: the second with 1/2,
            // the third with 1/3, so three equal takes each end up chosen a third of the time.
            ties = 1;
        } else if (t.score == best->score && RandomIndex(static_cast<size_t>(++ties)) == 0) {
            best = &t;
        }
    }
    // Passing keeps the total; a greedy player takes nothing that lowers it.
    ScoreManager* scores = ScoreManager::Instance();
    // Best is set here, since the list was not empty. A take that exactly matches the present
    // total is still accepted.
    if (scores && best->score < scores->GetPlayerScore(player).Total()) return nullptr;
    return best;
}

// Asks the real rules whether the candidate's pose is legal under one of the choices its mask
// names, and reports the first that is. The card stays in the candidate's pose whatever the
// answer.
bool BotChoices::Holds(PlacementSearch& search, const PlacementCandidate& candidate,
                           const std::vector<PlacementChoice>& choices, int& choice) {
    std::vector<int> order;
    for (size_t i = 0; i < choices.size() && i < PlacementSearch::MaxChoices; ++i) {
        if (candidate.choices & (1u << i)) order.push_back(static_cast<int>(i));
    }
    // Greedy keeps the order of the choices, so the lowest index that holds wins; Random gives
    // every one a chance to come first.
    if (settings.policy == BotPolicy::Random) Shuffle(order);
    search.Apply(candidate.pose);
    for (int i : order) {
        if (search.Check(choices[static_cast<size_t>(i)]) == PlacementRule::None) {
            choice = i;
            return true;
        }
        // The search had marked this choice as legal and the rules refuse it, which counts as a
        // disagreement between the two.
        ++stats.searchMismatches;
    }
    return false;
}

bool BotChoices::ChoosePose(PlacementSearch& search,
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
            // Removing the refused candidate keeps it from being drawn again and makes the loop
            // end once none is left.
            candidates.erase(candidates.begin() + static_cast<long>(i));
        }
        return false;
    }
    // The best guesses first, equal guesses in random order; then an exact count of a few.
    Shuffle(candidates);
    // The sort must be stable, or the random order just given to equal estimates would be lost.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PlacementCandidate& a, const PlacementCandidate& b) {
                         return a.estimate > b.estimate;
                     });
    int counted = 0;
    int ties = 0;
    for (const PlacementCandidate& c : candidates) {
        // At least one candidate is counted even when the setting is 0 or less. Those the rules
        // refuse do not use up the allowance.
        if (counted >= std::max(1, settings.scoredCandidates)) break;
        int choice = 0;
        if (!Holds(search, c, choices, choice)) continue;
        const int score = search.ScoreAfter(c);
        ++counted;
        ++stats.exactCounts;
        // The first count is taken whatever its value, so what bestScore held on entry does not
        // matter.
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

// Compares the search's own judgement of the poses with the answer of the rules, and counts and
// logs where they differ. It moves the card from pose to pose and does not put it back.
void BotChoices::Verify(PlacementSearch& search, const std::vector<PlacementChoice>& choices) {
    int refused = 0;
    for (const Pose& pose : search.Poses(true)) {
        for (const PlacementChoice& choice : choices) {
            // A pose on the bottom layer is judged only where the choice offers layers.
            if (pose.bottom && !choice.layers) continue;
            const PlacementRule model = search.Judge(pose, choice);
            // Poses judged legal are all checked, but refusals only once per stride: with a stride
            // of 10, refusals 0, 10, 20 and so on. The counter moves only on refusals, as the left
            // side is tested first.
            if (model != PlacementRule::None && refused++ % std::max(1, settings.verifyStride) != 0)
                continue;
            ++stats.posesVerified;
            search.Apply(pose);
            const PlacementRule real = search.Check(choice);
            if (model == real) continue;
            // Every mismatch is counted but only the first five are logged; those counted in Holds
            // and PoseCard use up the same five.
            if (stats.searchMismatches++ < 5) {
                Platform::Log::Error(
                    "[Bot] the search judged pose (" + std::to_string(pose.x) + ", " +
                        std::to_string(pose.y) + ", turns " + std::to_string(pose.turns) +
                        (pose.bottom ? ", bottom" : ", top") + ") of \"" +
                        search.TrialCard().GetName() + "\" " + Platform::EnumName(model) +
                        ", the rules " + Platform::EnumName(real));
            }
        }
    }
}

// Lays the card in a legal pose and returns that pose, trying the plan from FaceStory before a
// search of its own. On failure pose is left unwritten and the reason is recorded through Stuck.
bool BotChoices::PoseCard(Card& card, Pose& pose) {
    Data::Player* player = Active();
    CardPlacement* placement = CardPlacement::Instance();
    if (!player || !placement) return false;
    PlacementSearch search(card, *player);
    // The requirement is copied: the checks below set and clear the active one.
    std::optional<Data::ItemRequirement> requirement;
    if (const Data::ItemRequirement* active = placement->ActiveRequirement()) requirement = *active;
    std::vector<PlacementChoice> choices;
    // Starting cards take no requirement (and may go under the first one).
    const Data::ItemRequirement* r = requirement && !player->IsPlacingStartingCards ? &*requirement : nullptr;
    choices.push_back({r, LayersOffered(r, *player)});

    bool laid = false;
    if (hasPlan) {
        search.Apply(plan);
        laid = search.Check(choices.front()) == PlacementRule::None;
        if (laid) pose = plan;
        if (!laid) ++stats.searchMismatches;
        // A plan serves one card only, so it is dropped whether or not it held.
        hasPlan = false;
    }
    if (!laid) {
        if (settings.verifySearch) Verify(search, choices);
        std::vector<PlacementCandidate> candidates =
            search.Enumerate(choices, settings.policy == BotPolicy::Greedy);
        PlacementCandidate chosen;
        int choice = 0;
        int score = 0;
        // Without a score to fill in, the Random policy takes the first drawn pose that the rules
        // accept.
        laid = ChoosePose(search, candidates, choices, chosen, choice,
                          settings.policy == BotPolicy::Greedy ? &score : nullptr);
        if (laid) {
            // Scoring goes on past the best candidate, so the card may stand in a later one's pose
            // and has to be moved back.
            search.Apply(chosen.pose);
            pose = chosen.pose;
        }
    }
    if (!laid) {
        // A starting card cannot be passed: when no pose is legal the game cannot go on.
        stats.blocked = player->IsPlacingStartingCards;
        Stuck((stats.blocked ? "the rules allow no placement of the starting card \""
                             : "no legal placement for \"") +
              card.GetName() + "\"");
        return false;
    }
    ++stats.placements;
    return true;
}

// ---- After the turn ----------------------------------------------------------------------

int BotChoices::PileToCover() {
    // The result is 0 for the left pile, 1 for the right and -1 when there is nothing to decide.
    BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    // With one card or none left the flow moves the story card itself.
    if (!board || !board->Deck || board->Deck->Count() < 2) return -1;
    const BoardManager::LootPile* left = boards->GetCurrentLeftLoot();
    const BoardManager::LootPile* right = boards->GetCurrentRightLoot();
    const bool leftHolds = left && !left->empty();
    const bool rightHolds = right && !right->empty();
    // A lone empty pile is the one named; with both empty it is the left.
    if (!leftHolds || !rightHolds) return leftHolds ? 1 : 0;  // the screen fills the empty pile
    if (settings.policy == BotPolicy::Random) return RandomIndex(2);
    // Cover the poorer card, so the better one stays within reach.
    const int l = GlanceValue(left->top().Get());
    const int r = GlanceValue(right->top().Get());
    // A left card worth 3 against a right one worth 1 gives 1, so the right is covered; equal
    // values are settled by chance.
    return l == r ? RandomIndex(2) : (l < r ? 0 : 1);
}

int BotChoices::MorphRuneEntry(Item& rune, const std::vector<const Data::Item*>& entries,
                               const Data::Item* runeRecord) {
    Data::Player* player = Active();
    // The result is an index into entries, or -1 when there is nothing to choose from or nobody to
    // choose.
    if (entries.empty() || !player) return -1;
    ++stats.morphRunesChosen;
    if (settings.policy == BotPolicy::Random) return RandomIndex(entries.size());
    // Each entry tried in turn; the first of the best totals is kept.
    ScoreManager* scores = ScoreManager::Instance();
    // With no way to compare totals, the first entry is taken.
    if (!scores) return 0;
    int best = 0;
    int pick = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Each trial is made on the rune itself, not on a copy, so after the loop the last entry
        // tried is the one set, whichever index is returned.
        Actions::ChooseMorphRune(rune, *entries[i], runeRecord);
        const int total = scores->GetPlayerScore(*player).Total();
        // Only a higher total replaces the pick: totals of 12, 15 and 15 give index 1. The first
        // entry always sets the mark, so negative totals compare correctly too.
        if (i == 0 || total > best) {
            best = total;
            pick = static_cast<int>(i);
        }
    }
    return pick;
}

}  // namespace Bagwright
