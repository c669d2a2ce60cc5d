/*
 * Builds the results view from the board's players and the current quest, if there is one. One
 * update ranks the players by total, and that ranking then feeds the portraits, the headline and
 * the leaderboard, so they agree on who leads. A quest takes precedence over the ordinary win,
 * lose and tie wording and reduces the leaderboard to a single progress line. Listeners are told
 * once everything is filled in, and the layout is toggled a frame later.
 */
#include "game/screens/ui_game_over_screen.h"

#include <algorithm>

#include "framework/core/format.h"
#include "game/data/board.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "game/data/requirement_words.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/linear_layout.h"

namespace Bagwright {
namespace {

const Data::Quest* BoardQuest() {
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    return board ? board->Quest.get() : nullptr;
}

// Judges the quest for the player whose turn it is, using that player's total. Without a turn
// manager or an active player the answer is no medal, which callers treat as a quest not won.
Constants::Medal MedalOfActive(const Data::Quest& quest) {
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    return player ? quest.GetMedal(*player, ScoreManager::TotalOf(*player)) : Constants::Medal::None;
}

std::string SquireName(const Data::Player& player) {
    const Data::Squire* squire = player.PrimarySquire();
    return squire ? squire->Name() : "";
}

void ShowPortrait(Platform::Image& image, const Data::Squire* squire) {
    image.GetGameObject().SetActive(true);
    if (squire) image.SetSprite(Platform::Sprite::FromTexture(squire->Image()));
}

}  // namespace

// Drops null players, so the methods that take a ranking can dereference its entries without
// checking. Each total is worked out once up front instead of during the comparisons.
std::vector<Data::Player*> UIGameOverScreen::Rank(const std::vector<Data::Player*>& players) {
    std::vector<std::pair<int, Data::Player*>> totals;
    for (Data::Player* p : players) {
        if (p) totals.emplace_back(ScoreManager::TotalOf(*p), p);
    }
    // The stable sort is what keeps board order among equals: A 30, B 42, C 42 becomes B, C, A.
    std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Data::Player*> ranked;
    for (const auto& [total, p] : totals) ranked.push_back(p);
    return ranked;
}

// A sole leader exists only when exactly one player holds the best total. With totals 42, 42, 30
// the result is null, as it is for an empty ranking.
Data::Player* UIGameOverScreen::GetTopPlayer(const std::vector<Data::Player*>& ranked) {
    return GetTopPlayers(ranked).size() == 1 ? ranked.front() : nullptr;
}

// Expects the order made by Rank, because the best total is read from the first entry alone.
std::vector<Data::Player*> UIGameOverScreen::GetTopPlayers(const std::vector<Data::Player*>& ranked) {
    std::vector<Data::Player*> top;
    if (ranked.empty()) return top;
    const int best = ScoreManager::TotalOf(*ranked.front());
    for (Data::Player* p : ranked) {
        if (ScoreManager::TotalOf(*p) == best) top.push_back(p);
    }
    return top;
}

// The order of the cases matters: a quest decides first, then the solo game, and only then the
// contest between players.
std::string UIGameOverScreen::GetMainText(Data::Player* topPlayer) const {
    if (const Data::Quest* quest = BoardQuest())
        return MedalOfActive(*quest) != Constants::Medal::None ? questWinText : questLoseText;
    const BoardManager* boards = BoardManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    // A lone player is always top of their own ranking, so being first proves nothing here and the
    // score manager decides whether the game was won.
    if (topPlayer && boards && boards->PlayerCount() == 1)
        return scores && scores->CheckPlayerWon(*topPlayer) ? spWinText : spLoseText;
    if (!topPlayer) return mpTieText;
    return Pellmont::Format(mpWinnerText, {SquireName(*topPlayer)});
}

// May run more than once on the same screen, so each step also undoes what an earlier call showed:
// extra portraits, surplus lines and a pending layout pass.
void UIGameOverScreen::UpdateUI() {
    const BoardManager* boards = BoardManager::Instance();
    std::vector<Data::Player*> players;
    if (const Data::PlayerList* list = boards ? boards->GetPlayers() : nullptr) {
        for (const auto& p : *list) players.push_back(p.get());
    }
    const std::vector<Data::Player*> ranked = Rank(players);
    Data::Player* top = GetTopPlayer(ranked);
    UpdatePortraits(top, ranked);
    if (Platform::TextLabel* text = mainText.Get()) text->SetText(GetMainText(top));

    if (Platform::Image* badge = badgeImage.Get()) {
        const Data::Quest* quest = BoardQuest();
        const Constants::Medal medal = quest ? MedalOfActive(*quest) : Constants::Medal::None;
        std::string sprite;
        if (quest) {
            // The loop runs to the end, so if several entries name the same medal the last one
            // supplies the picture.
            for (const Data::MedalSprite& entry : quest->MedalSprites()) {
                if (entry.Medal == medal) sprite = entry.Sprite;
            }
        }
        // No quest and no medal both arrive here as None and hide the badge.
        badge->GetGameObject().SetActive(medal != Constants::Medal::None);
        if (!sprite.empty()) badge->SetSprite(Platform::Sprite::FromTexture(sprite));
    }
    UpdateLeaderboard(ranked);
    // Comes after all the texts and pictures are set, so listeners see the finished screen, and
    // before the layout pass is started.
    onUpdateUI.Invoke();
    // A pass still waiting from an earlier update is replaced, so updates in quick succession lead
    // to one pass.
    if (layoutRoutine) StopRoutine(layoutRoutine);
    layoutRoutine = StartRoutine(RebuildLayout());
}

// Has two modes: one portrait for a sole winner, or one for each player who shares the best total.
// The first image is reused in both and is never destroyed, since it is the model for the copies.
void UIGameOverScreen::UpdatePortraits(Data::Player* top, const std::vector<Data::Player*>& ranked) {
    Platform::Image* first = squireImage.Get();
    if (!first) return;
    if (top || ranked.empty()) {
        for (const auto& image : squireImages) {
            if (image && image.Get() != first) image->GetGameObject().SetActive(false);
        }
        if (top) {
            ShowPortrait(*first, top->PrimarySquire());
        } else {
            first->GetGameObject().SetActive(false);
        }
        return;
    }
    // Getting here means the ranking isn't empty and has no sole leader, so at least two players
    // are tied.
    const std::vector<Data::Player*> tied = GetTopPlayers(ranked);
    // Images beyond the first are destroyed and built again, so the number always matches this tie
    // and not an earlier one.
    for (const auto& image : squireImages) {
        if (image && image.Get() != first) Platform::Destroy(image->GetGameObject());
    }
    squireImages.clear();
    // The first image takes slot 0, so a tie of three needs two copies. After the loop there is an
    // image for every index used below.
    squireImages.emplace_back(first);
    Platform::GameObject* parent = first->GetGameObject().GetParent();
    while (squireImages.size() < tied.size()) {
        Platform::GameObject& copy = GetScene().CreateObject("SquireImage", parent);
        Platform::UiRect& rect = copy.AddComponent<Platform::UiRect>();
        // A copy takes over the size and aspect setting but no position; it is created under the
        // same parent as the first image.
        if (const Platform::UiRect* source = first->Rect()) rect.SetSizeDelta(source->SizeDelta());
        Platform::Image& image = copy.AddComponent<Platform::Image>();
        image.SetPreserveAspect(first->PreserveAspect());
        squireImages.emplace_back(&image);
    }
    for (size_t i = 0; i < tied.size(); ++i) {
        const auto& squires = tied[i]->Squires;
        ShowPortrait(*squireImages[i], squires.empty() ? nullptr : squires.front().Get());
    }
}

// Without a quest each ranked player gets a line. With one, only the first line is used, and its
// wording depends on the kind of quest.
void UIGameOverScreen::UpdateLeaderboard(const std::vector<Data::Player*>& ranked) {
    const Data::Quest* quest = BoardQuest();
    // More players than authored lines: the lines that exist show the leaders.
    const size_t lines = std::min(ranked.size(), leaderboardText.size());
    if (!quest) {
        for (size_t i = 0; i < lines; ++i) {
            if (Platform::TextLabel* line = leaderboardText[i].Get()) {
                line->GetGameObject().SetActive(true);
                line->SetText(Pellmont::Format(leaderboardFormat, {SquireName(*ranked[i]), ScoreManager::TotalOf(*ranked[i])}));
            }
        }
    } else if (lines > 0 && leaderboardText[0]) {
        const int total = ScoreManager::TotalOf(*ranked.front());
        Platform::TextLabel& line = *leaderboardText[0];
        line.GetGameObject().SetActive(true);
        if (const auto* turns = dynamic_cast<const Data::TurnCountQuest*>(quest)) {
            // A total of 42 against 50 points in 9 turns reads "Earned 42/50 required points in 9
            // turns."
            line.SetText("Earned " + std::to_string(total) + "/" + std::to_string(turns->MinPoints()) +
                         " required points in " + std::to_string(turns->GetTurns()) + " turns.");
        } else if (const auto* penalty = dynamic_cast<const Data::ItemTypePenaltyQuest*>(quest)) {
            line.SetText("Earned " + std::to_string(total) + "/" + std::to_string(penalty->PointsToWin()) +
                         " required points.");
        } else if (const auto* items = dynamic_cast<const Data::MinItemTypeQuest*>(quest)) {
            line.SetText("Earned " + std::to_string(total) + "/" + std::to_string(items->PointsToWin()) +
                         " required points with " + std::to_string(items->Matching(*ranked.front())) + "/" +
                         std::to_string(items->MinCount()) + " " + Data::ItemTypeWords(items->Type(), true) + ".");
        }
    }
    const size_t shown = quest ? std::min<size_t>(1, lines) : lines;
    for (size_t i = shown; i < leaderboardText.size(); ++i) {
        if (Platform::TextLabel* line = leaderboardText[i].Get()) line->GetGameObject().SetActive(false);
    }
}

// Runs one frame after the update and switches the first vertical layout found off and on again.
// Clearing the handle at the end tells the next update that there is nothing left to stop.
Platform::Routine UIGameOverScreen::RebuildLayout() {
    co_await Platform::NextFrame{};
    if (auto* layout = GetGameObject().GetComponentInChildren<Platform::VerticalLayout>()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
    layoutRoutine = {};
}

void UIGameOverScreen::ReloadScene() {
    if (UIScreensManager* screens = UIScreensManager::Instance()) screens->ReloadScene();
}

}  // namespace Bagwright
