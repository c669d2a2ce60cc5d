// The logging surface every framework object offers, and the interfaces of things that log
// or initialise once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/format.h"
#include "platform/scene/ref.h"

namespace Platform {
class Object;
}

namespace Pellmont::Core::Interfaces {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Pellmont::Core::Interfaces

namespace Pellmont::Interfaces {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view warning) = 0;
    virtual void LogError(std::string_view error) = 0;
    virtual void Log(const Platform::Object* context, std::string_view message) = 0;
    virtual void LogWarning(const Platform::Object* context, std::string_view warning) = 0;
    virtual void LogError(const Platform::Object* context, std::string_view error) = 0;
    virtual void LogFormat(std::string_view format, FormatArgs args) = 0;
    virtual void LogWarningFormat(std::string_view format, FormatArgs args) = 0;
    virtual void LogErrorFormat(std::string_view format, FormatArgs args) = 0;
    virtual void LogFormat(const Platform::Object* context, std::string_view format, FormatArgs args) = 0;
    virtual void LogWarningFormat(const Platform::Object* context, std::string_view format,
                                  FormatArgs args) = 0;
    virtual void LogErrorFormat(const Platform::Object* context, std::string_view format,
                                FormatArgs args) = 0;

    /// Reports a required reference left unset: a null pointer, a Ref whose object is gone, or
    /// anything else that tests false (an empty template or handler).
    template <class T>
    void LogErrorIfUnset(const T& property, std::string_view name) {
        if (!IsSet(property)) LogErrorFormat("Required property <b><color=red>{0}</color></b> is not set!", {name});
    }

private:
    template <class T>
    static bool IsSet(const T& property) {
        if constexpr (std::is_pointer_v<T>) {
            return property != nullptr;
        } else {
            return static_cast<bool>(property);
        }
    }
};

class ITypeLogger : public ILogger {
public:
    /// The full name of the type on whose behalf the logger writes.
    virtual std::string Type() const = 0;
};

class ILoggable {
public:
    virtual ~ILoggable() = default;
    /// A new logger bound to this object on every call.
    virtual std::unique_ptr<ITypeLogger> Logger() const = 0;
};

}  // namespace Pellmont::Interfaces
