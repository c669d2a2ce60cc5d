/*
 * Turns each log call into one entry and hands it to the installed sink, or to stderr when there
 * is none. Message, Warning and Error all go through Write, which makes that choice. The level
 * threshold belongs to the stderr path alone.
 */
#include "platform/log/log.h"

#include <cstdio>

#include "platform/scene/object.h"
#include "platform/text/rich_text.h"

namespace Platform {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& StderrThreshold() {
    static LogLevel lowest = LogLevel::Message;
    return lowest;
}

// A terminal shows markup as it is: the line is written as plain text.
void WriteToStderr(const LogEntry& entry) {
    // Relies on LogLevel being declared from least to most severe.
    if (static_cast<int>(entry.level) < static_cast<int>(StderrThreshold())) return;
    const std::string text = StripRichText(entry.text);
    std::string line;
    // The 16 spare bytes cover the longest decoration: "[warning] " takes 10, the brackets around
    // the name and the newline 4 more.
    line.reserve(text.size() + entry.contextName.size() + 16);
    line += '[';
    line += Log::LevelName(entry.level);
    line += "] ";
    line += text;
    if (!entry.contextName.empty()) {
        line += " (";
        line += entry.contextName;
        line += ')';
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Message(std::string_view text, const Object* context) {
    Write(LogLevel::Message, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    // Text and name are copied into the entry, but `context` stays a plain pointer to the caller's
    // object.
    LogEntry entry{level, std::string(text), context ? context->GetName() : std::string(), context};
    if (CurrentSink()) {
        CurrentSink()(entry);
    } else {
        WriteToStderr(entry);
    }
}

void Log::SetStderrThreshold(LogLevel lowest) { StderrThreshold() = lowest; }

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from function has no specified content, so the new sink must be assigned right
    // after.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "message";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum.
    return "message";
}

}  // namespace Platform
