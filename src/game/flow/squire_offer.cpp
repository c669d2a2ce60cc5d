/*
 * Builds the list in steps whose order matters: gather the chosen sets, replace them for a guided
 * deal, drop a locked Zizu, shuffle, double, then subtract the squires already recruited. The
 * wizard's selections and the board's players are read afresh on each call and left unchanged.
 */
#include "game/flow/squire_offer.h"

#include <algorithm>

#include "game/data/board.h"
#include "game/data/guided_deal.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"

namespace Bagwright {

std::vector<const Data::Squire*> SquiresOffered(const SquireSets& sets, Platform::RandomStream* order) {
    using Selection = BoardWizard::DeckSelection;
    const BoardWizard& wizard = BoardWizard::Instance();
    std::vector<const Data::Squire*> list;
    auto add = [&list](std::span<const Platform::Ref<const Data::Squire>> squires) {
        for (const auto& s : squires) {
            if (s) list.push_back(s.Get());
        }
    };
    if (wizard.SelectedDecks != Selection::Glimmerfall) add(sets.base);
    if (wizard.SelectedDecks != Selection::Bagwright) add(sets.expansion);
    if (const Data::GuidedDeal* guided = wizard.Guided.Get(); guided && guided->OfferedSquire())
        list = {guided->OfferedSquire()};
    AchievementManager* achievements = AchievementManager::Instance();
    // Without an achievement manager Zizu counts as locked.
    if (sets.zizu && !(achievements && achievements->ZizuUnlocked())) {
        if (auto it = std::find(list.begin(), list.end(), sets.zizu); it != list.end()) list.erase(it);
    }
    if (order) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[size_t(i)], list[size_t(order->Range(0, count))]);
    }
    // With 3 players and 5 squires, 5 is below 6, so each squire is listed twice.
    if (wizard.StackingVariant && list.size() < size_t(2 * wizard.PlayerCount())) {
        // Copied first, because a vector cannot insert a range of its own elements.
        const std::vector<const Data::Squire*> once = list;
        list.insert(list.end(), once.begin(), once.end());
    }
    const std::vector<const Data::Squire*> offered = list;
    const BoardManager* boards = BoardManager::Instance();
    if (const Data::PlayerList* players = boards ? boards->GetPlayers() : nullptr) {
        for (const auto& player : *players) {
            if (!player) continue;
            for (const auto& taken : player->Squires) {
                // Erases one copy per recruited squire, so a doubled squire taken once stays on
                // offer.
                if (auto it = std::find(list.begin(), list.end(), taken.Get()); it != list.end()) list.erase(it);
            }
        }
    }
    if (list.empty()) list = offered;
    return list;
}

}  // namespace Bagwright
