/*
 * Turns log calls into platform log entries with a header in front. The format overloads build
 * their text and call the plain overloads, which test the switch and pass on to Write. Calls
 * without a context go through virtual functions, so ObjectLogger needs to override just the three
 * plain ones for its object to be attached to formatted messages too. The switch and the notice
 * flag are static and shared by all loggers.
 */
#include "framework/core/logger.h"

#include "platform/scene/object.h"
#include "platform/scene/type_name.h"

namespace Pellmont {

Logger::Logger(const void* parent, const std::type_info& type) : parent(parent), type(&type) {
    if (!LoggingEnabled() && !disabledLoggingWarn) {
        // Goes straight to the platform log, because the logger's own methods write nothing while
        // logging is off.
        Platform::Log::Warning(
            "<b>[pellmont core]</b> Logging is disabled. Set PM_LOGGING_ENABLED to enable. (included "
            "in dev build target by default)");
        disabledLoggingWarn = true;
    }
}

bool Logger::LoggingEnabled() {
    // An override of 0 or 1 wins over the build's setting; -1 falls through to it.
    if (switchOverride >= 0) return switchOverride == 1;
#ifdef PM_LOGGING_ENABLED
    return true;
#else
    return false;
#endif
}

Logger::ScopedSwitch::ScopedSwitch(bool enabled)
    : previous(switchOverride), previousNotice(disabledLoggingWarn) {
    switchOverride = enabled ? 1 : 0;
    // Cleared so that the notice can appear again inside the scope.
    disabledLoggingWarn = false;
}

// Puts back the values found at construction, so nested switches must end in reverse order.
Logger::ScopedSwitch::~ScopedSwitch() {
    switchOverride = previous;
    disabledLoggingWarn = previousNotice;
}

std::string Logger::Type() const { return Platform::TypeName(*type); }

std::string Logger::HeaderFormat() const { return "<b>[{0}]</b> {1}"; }

std::string Logger::GetFormattedHeader() const {
    // Filled in twice: for a type named Door this yields "<b>[Door]</b> {0}", and Write then
    // replaces the remaining {0} with the message. Unescaped braces in the type name would be
    // taken for placeholders in that second pass.
    return Format(HeaderFormat(), {EscapeBraces(Type()), "{0}"});
}

void Logger::Write(Platform::LogLevel level, std::string_view message, const Platform::Object* context) {
    // The header is a format (names in it have their braces escaped); the message is an
    // argument, so braces in it are written as they stand.
    Platform::Log::Write(level, Format(GetFormattedHeader(), {message}), context);
}

void Logger::Log(std::string_view message) { Log(nullptr, message); }
void Logger::LogWarning(std::string_view warning) { LogWarning(nullptr, warning); }
void Logger::LogError(std::string_view error) { LogError(nullptr, error); }

void Logger::Log(const Platform::Object* context, std::string_view message) {
    if (LoggingEnabled()) Write(Platform::LogLevel::Message, message, context);
}
void Logger::LogWarning(const Platform::Object* context, std::string_view warning) {
    if (LoggingEnabled()) Write(Platform::LogLevel::Warning, warning, context);
}
void Logger::LogError(const Platform::Object* context, std::string_view error) {
    if (LoggingEnabled()) Write(Platform::LogLevel::Error, error, context);
}

// The arguments are formatted before the switch is tested, so the cost is paid even when logging
// is off.
void Logger::LogFormat(std::string_view format, FormatArgs args) { Log(Pellmont::Format(format, args)); }
void Logger::LogWarningFormat(std::string_view format, FormatArgs args) {
    LogWarning(Pellmont::Format(format, args));
}
void Logger::LogErrorFormat(std::string_view format, FormatArgs args) {
    LogError(Pellmont::Format(format, args));
}
void Logger::LogFormat(const Platform::Object* context, std::string_view format, FormatArgs args) {
    Log(context, Pellmont::Format(format, args));
}
void Logger::LogWarningFormat(const Platform::Object* context, std::string_view format, FormatArgs args) {
    LogWarning(context, Pellmont::Format(format, args));
}
void Logger::LogErrorFormat(const Platform::Object* context, std::string_view format, FormatArgs args) {
    LogError(context, Pellmont::Format(format, args));
}

// typeid on the reference gives the run-time type of a complete object, not the static one.
ObjectLogger::ObjectLogger(const Platform::Object& behaviour)
    : Logger(&behaviour, typeid(behaviour)),
      behaviour(const_cast<Platform::Object*>(&behaviour)),
      behaviourName(behaviour.GetName()) {}

std::string ObjectLogger::HeaderFormat() const { return "<b>[{1}({2})]</b> {0}"; }

std::string ObjectLogger::GetFormattedHeader() const {
    const Platform::Object* object = behaviour.Get();
    const std::string& name = object ? object->GetName() : behaviourName;
    // The message comes first in this format, so an object Gate of type Door gives
    // "<b>[Gate(Door)]</b> {0}".
    return Format(HeaderFormat(), {"{0}", EscapeBraces(name), EscapeBraces(Type())});
}

// The object's own entries carry it as their context.
void ObjectLogger::Log(std::string_view message) { Logger::Log(behaviour.Get(), message); }
// Once the object is gone the context is null, and the header falls back to the stored name.
void ObjectLogger::LogWarning(std::string_view warning) { Logger::LogWarning(behaviour.Get(), warning); }
void ObjectLogger::LogError(std::string_view error) { Logger::LogError(behaviour.Get(), error); }

}  // namespace Pellmont
