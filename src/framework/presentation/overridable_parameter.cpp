/*
 * Keeps the logging dependency out of the header, whose GetValue template calls this on a type
 * mismatch.
 */
#include "framework/presentation/overridable_parameter.h"

#include "platform/log/log.h"

namespace Pellmont::Shake::Detail {

void ReportWrongKind() {
    Platform::Log::Error("[OverridableParameter] GetValue asked for a kind the parameter is not");
}

}  // namespace Pellmont::Shake::Detail
