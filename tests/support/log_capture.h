// Collects platform log entries for the lifetime of the object, instead of writing to stderr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace TestSupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Platform::LogEntry>& Entries() const { return entries; }
    size_t Count(Platform::LogLevel level) const;
    size_t Count(Platform::LogLevel level, std::string_view textPart) const;
    bool Contains(std::string_view textPart) const;
    /// All entries, one per line, for failure messages.
    std::string Dump() const;
    void Clear() { entries.clear(); }

private:
    std::vector<Platform::LogEntry> entries;
    Platform::Log::Sink previous;
};

}  // namespace TestSupport
