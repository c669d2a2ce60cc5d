// Who the squire carousel offers the player recruiting now. The squire screen and the bot both
// ask here, so the bot recruits only squires a player could.
#pragma once

#include <span>
#include <vector>

#include "game/data/squire.h"
#include "platform/loop/random.h"
#include "platform/scene/ref.h"

namespace Bagwright {

/// The squires the game can offer: each card set's, and Zizu, who stays out until unlocked.
struct SquireSets {
    std::span<const Platform::Ref<const Data::Squire>> base;
    std::span<const Platform::Ref<const Data::Squire>> expansion;
    const Data::Squire* zizu = nullptr;
};

/// The squires offered to the active player, each once per time it may still be recruited: the
/// chosen sets' squires (a guided game's own squire in their place), Zizu only once unlocked,
/// doubled for stacking when fewer than two per player, less one of each squire already
/// recruited. When that leaves none, the later players share the squires taken. `order`, when
/// given, shuffles the squires before they are doubled (the carousel's order); without it they
/// keep the sets' order.
std::vector<const Data::Squire*> SquiresOffered(const SquireSets& sets, Platform::RandomStream* order = nullptr);

}  // namespace Bagwright
