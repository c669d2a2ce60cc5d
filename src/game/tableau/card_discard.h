// Taking an unplaced card off the tableau for good, as an unconfirmed or trial card is.
#pragma once

namespace Bagwright {

class Card;

/// Clears the selection when it holds `card`, takes the card out of its layer order and out of
/// every query at once; the object itself goes at the end of the frame.
void Discard(Card& card);

}  // namespace Bagwright
