// A scratch folder for one fuzz target's files, made once per process and emptied between
// inputs, and a log that swallows what damaged files make the code write.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/log/log.h"

namespace Fuzz {

inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/bagwright-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        // Thousands of damaged inputs each log an error; the fuzzer's own output is what matters.
        Platform::Log::SetSink([](const Platform::LogEntry&) {});
        return std::filesystem::path(made);
    }();
    static const bool removedAtExit = std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(ScratchDir(), ec);
    }) == 0;
    (void)removedAtExit;
    return dir;
}

/// Removes everything inside `dir`, keeping the folder itself.
inline void Empty(const std::filesystem::path& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
