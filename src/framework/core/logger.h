// Loggers: they prefix every message with a header naming the object they write for, and
// write only in builds with logging switched on (PM_LOGGING_ENABLED).
#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/logger_interfaces.h"
#include "platform/log/log.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class Logger : public Interfaces::ITypeLogger {
public:
    /// A logger for any object; `type` is the object's run-time type.
    Logger(const void* parent, const std::type_info& type);
    template <class P>
    explicit Logger(const P& parent) : Logger(&parent, typeid(parent)) {}

    std::string Type() const override;
    virtual std::string HeaderFormat() const;
    /// A format with one placeholder left for the message.
    virtual std::string GetFormattedHeader() const;

    void Log(std::string_view message) override;
    void LogWarning(std::string_view warning) override;
    void LogError(std::string_view error) override;
    void Log(const Platform::Object* context, std::string_view message) override;
    void LogWarning(const Platform::Object* context, std::string_view warning) override;
    void LogError(const Platform::Object* context, std::string_view error) override;
    void LogFormat(std::string_view format, FormatArgs args) override;
    void LogWarningFormat(std::string_view format, FormatArgs args) override;
    void LogErrorFormat(std::string_view format, FormatArgs args) override;
    void LogFormat(const Platform::Object* context, std::string_view format, FormatArgs args) override;
    void LogWarningFormat(const Platform::Object* context, std::string_view format,
                          FormatArgs args) override;
    void LogErrorFormat(const Platform::Object* context, std::string_view format,
                        FormatArgs args) override;

    /// Whether logger output is written: the build's PM_LOGGING_ENABLED.
    static bool LoggingEnabled();
    /// Whether the one notice about disabled logging was written this run.
    static bool DisabledNoticeWritten() { return disabledLoggingWarn; }

    /// Lets a test run the other build's behaviour; restores the build's switch on destruction.
    class ScopedSwitch {
    public:
        explicit ScopedSwitch(bool enabled);
        ~ScopedSwitch();
        ScopedSwitch(const ScopedSwitch&) = delete;
        ScopedSwitch& operator=(const ScopedSwitch&) = delete;

    private:
        int previous;
        bool previousNotice;
    };

protected:
    /// Substitutes the message into the header and writes it to the platform log.
    void Write(Platform::LogLevel level, std::string_view message, const Platform::Object* context);

    const void* parent;
    const std::type_info* type;

private:
    static inline thread_local bool disabledLoggingWarn = false;
    static inline thread_local int switchOverride = -1;  // -1: the build's value
};

/// The logger of a scene component or data asset: its header names the object too.
class ObjectLogger : public Logger {
public:
    explicit ObjectLogger(const Platform::Object& behaviour);

    std::string HeaderFormat() const override;
    std::string GetFormattedHeader() const override;
    void Log(std::string_view message) override;
    void LogWarning(std::string_view warning) override;
    void LogError(std::string_view error) override;
    using Logger::Log;
    using Logger::LogError;
    using Logger::LogWarning;

private:
    Platform::Ref<Platform::Object> behaviour;
    std::string behaviourName;  // kept for messages written after the object is gone
};

}  // namespace Pellmont
