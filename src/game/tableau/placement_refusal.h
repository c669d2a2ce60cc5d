// Why a placement is refused, in a player's words, from the rule that refused it.
#pragma once

#include <string>

#include "game/tableau/placement_rule.h"

namespace Bagwright {

namespace Data {
class ItemRequirement;
}

/// Empty for a legal placement. `matches` is how many counted items the pose covers (read
/// only for an unmet Use requirement).
std::string PlacementRefusal(PlacementRule rule, const Data::ItemRequirement* requirement, int matches);

}  // namespace Bagwright
