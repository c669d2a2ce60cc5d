/*
 * After each frame, works out whether the deal label is on show and where its centre lies, and
 * tells the page's script only if the deal or position differs from the last report, which the
 * shown fields hold.
 */
#include "app/bagwright/web/page_deal_link.h"

#include <emscripten.h>

#include <cmath>
#include <optional>

#include "app/robot/scene_queries.h"
#include "game/flow/game_deal.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace App::Page {
namespace {

constexpr const char* kDealLabel = "DealNumber";

// A page that does not define showDealLink simply gets no link.
EM_JS(void, page_show_deal_link, (double deal, int x, int y, int width, int height), {
    if (Module.showDealLink) Module.showDealLink(deal, x, y, width, height);
});

}  // namespace

void PageDealLink::OnAfterFrame() {
    // These starting values mean no link and stand whenever a condition below fails, so hiding the
    // label also takes the link away.
    uint64_t deal = 0;
    int x = -1, y = -1;
    const Platform::GameObject* label = Bagwright::SceneQueries::Find(GetGameObject().GetScene(), kDealLabel);
    const Bagwright::GameDeal* current = Bagwright::GameDeal::Instance();
    if (label && current && current->Current() && Bagwright::SceneQueries::WhyHidden(*label).empty()) {
        if (const std::optional<glm::vec2> at = Bagwright::SceneQueries::CenterOf(*label)) {
            deal = current->Current()->seed;
            x = int(std::lround(at->x));
            y = int(std::lround(at->y));
        }
    }
    if (deal == shownDeal && x == shownX && y == shownY) return;
    shownDeal = deal;
    shownX = x;
    shownY = y;
    page_show_deal_link(double(deal), x, y, Platform::Screen::Width(), Platform::Screen::Height());
}

// Clearing shownDeal makes the next visible deal count as a change, so the link comes back after
// re-enabling.
void PageDealLink::OnDisable() {
    if (shownDeal) page_show_deal_link(0, -1, -1, 0, 0);
    shownDeal = 0;
}

}  // namespace App::Page
