// The game-over screen's deal number as a link in the page (index.html?deal=48213): laid over
// the number where the screen shows it, so it can be shared and opened on another phone.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace App::Page {

class PageDealLink : public Platform::Component {
protected:
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    /// What the page shows now: 0 for no link.
    uint64_t shownDeal = 0;
    int shownX = -1;
    int shownY = -1;
};

}  // namespace App::Page
