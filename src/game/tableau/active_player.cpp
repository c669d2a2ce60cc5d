/*
 * Passes the question on to whichever source is registered at that moment.
 */
#include "game/tableau/active_player.h"

namespace Bagwright {

Data::Player* ActivePlayer() {
    const ActivePlayerSource* source = ActivePlayerSource::Current();
    return source ? source->ActivePlayer() : nullptr;
}

}  // namespace Bagwright
