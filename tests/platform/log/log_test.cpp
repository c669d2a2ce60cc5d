// What the platform log writes to the terminal: plain text without markup, and from the level
// the program asks for up; a sink still hears every entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"

namespace {

using Platform::Log;
using Platform::LogLevel;

std::string Written(LogLevel level, const std::string& text) {
    testing::internal::CaptureStderr();
    Log::Write(level, text);
    return testing::internal::GetCapturedStderr();
}

TEST(LogTest, TheTerminalGetsPlainTextFromTheThresholdUpAndASinkGetsEverything) {
    EXPECT_EQ(Written(LogLevel::Warning, "<b>[core]</b> <color=#ff0000>hot</color> a < b"),
              "[warning] [core] hot a < b\n");

    Log::SetStderrThreshold(LogLevel::Error);
    EXPECT_EQ(Written(LogLevel::Message, "hello"), "");
    EXPECT_EQ(Written(LogLevel::Warning, "careful"), "");
    EXPECT_EQ(Written(LogLevel::Error, "<b>broken</b>"), "[error] broken\n");

    std::vector<LogLevel> heard;
    Log::Sink previous = Log::SetSink([&](const Platform::LogEntry& e) { heard.push_back(e.level); });
    Log::Warning("to the sink");
    Log::Message("and this");
    Log::SetSink(std::move(previous));
    Log::SetStderrThreshold(LogLevel::Message);
    EXPECT_EQ(heard, (std::vector<LogLevel>{LogLevel::Warning, LogLevel::Message}));
    EXPECT_EQ(Written(LogLevel::Message, "back"), "[message] back\n");
}

}  // namespace
