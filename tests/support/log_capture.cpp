/*
 * Swaps the platform's log sink for one that appends each entry to a list, and puts the earlier
 * sink back on destruction. Nested captures must end in reverse order of creation, since each
 * restores the sink it found. The sink holds `this`, so the object must stay at its address.
 */
#include "support/log_capture.h"

namespace TestSupport {

LogCapture::LogCapture() {
    previous = Platform::Log::SetSink([this](const Platform::LogEntry& e) {
        entries.push_back(e);
        entries.back().context = nullptr;  // only valid during the write
    });
}

LogCapture::~LogCapture() { Platform::Log::SetSink(std::move(previous)); }

size_t LogCapture::Count(Platform::LogLevel level) const {
    size_t n = 0;
    for (const auto& e : entries) n += e.level == level;
    return n;
}

size_t LogCapture::Count(Platform::LogLevel level, std::string_view textPart) const {
    size_t n = 0;
    // The comparison adds 1 or 0, and an entry counts once however often the text occurs in it.
    for (const auto& e : entries) n += e.level == level && e.text.find(textPart) != std::string::npos;
    return n;
}

bool LogCapture::Contains(std::string_view textPart) const {
    for (const auto& e : entries) {
        if (e.text.find(textPart) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const auto& e : entries) {
        out += '[';
        out += Platform::Log::LevelName(e.level);
        out += "] ";
        out += e.text;
        out += '\n';
    }
    return out;
}

}  // namespace TestSupport
