/*
 * Leaves the formatting to the platform layer and keeps no state.
 */
#include "game/flow/util.h"

#include "platform/number_format.h"

namespace Bagwright {

std::string Util::ToStringWithSign(int number) { return Platform::FormatSigned(number); }

}  // namespace Bagwright
