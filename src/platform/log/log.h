// The platform log: message, warning and error entries, optionally about an object.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class Object;

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;
    std::string contextName;  // name of the object the entry is about, empty without one
    const Object* context = nullptr;  // valid only during the write
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Message(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    /// Replaces where entries go; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Entries below `lowest` are not written to stderr; a sink still gets every entry. The
    /// game as a player runs it writes errors only.
    static void SetStderrThreshold(LogLevel lowest);

    static std::string_view LevelName(LogLevel level);
};

}  // namespace Platform
