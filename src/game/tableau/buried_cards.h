// Cards buried for good: a placed card that a card placed later lies exactly over, with none of
// its items left in play, can never be seen, neighbour anything or come back, since placed cards
// never move or change order. Taking it out of play keeps a deep stack from costing every later
// frame, query and score update a little more.
#pragma once

namespace Bagwright {

class Card;

/// Whether `top` hides `below` for good: both placed, `top` on a higher layer, `below`'s box
/// inside `top`'s, its face drawn exactly under `top`'s, and no item of `below` still in play.
bool BuriesForGood(const Card& top, const Card& below);

/// Deactivates every card that `top`, just placed, buries for good. Such a card drops out of
/// every query, draw and frame; any query that would have found it finds `top` instead, so no
/// rule sees a difference.
void RetireCardsBuriedBy(const Card& top);

}  // namespace Bagwright
