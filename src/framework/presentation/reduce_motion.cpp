/*
 * Decides whether motion is reduced from three sources in turn: a flag for this run, a stored 0 or
 * 1, then the system's wish. The flag and the wish share one process-wide record, while the stored
 * value is read afresh on each query. Until Start has run, the wish counts as false.
 */
#include "framework/presentation/reduce_motion.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/log/log.h"
#include "platform/log/quoted_text.h"
#include "platform/storage/preferences.h"

namespace Pellmont::Animation {
namespace {

using Platform::Preferences;

struct RunChoice {
    std::optional<bool> flag;
    bool systemAsks = false;
};

RunChoice& Run() {
    static RunChoice run;
    return run;
}

// Passed as the default so that a missing integer is not taken for a stored 0, which means off.
constexpr int32_t Absent = std::numeric_limits<int32_t>::min();

std::string StoredText() {
    const int32_t i = Preferences::GetInt(ReduceMotion::Stored.Key, Absent);
    if (i != Absent) return std::to_string(i);
    const float f = Preferences::GetFloat(ReduceMotion::Stored.Key, std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal to itself, so this fails when the default came back.
    if (f == f) return "the number " + std::to_string(f);
    return "the text " + Platform::QuoteForMessage(Preferences::GetString(ReduceMotion::Stored.Key, ""));
}

}  // namespace

bool ReduceMotion::On() {
    const RunChoice& run = Run();
    if (run.flag) return *run.flag;
    const int32_t stored = Preferences::GetInt(Stored.Key, Absent);
    if (stored == 0 || stored == 1) return stored == 1;
    return run.systemAsks;
}

void ReduceMotion::Set(bool on) {
    // With the flag left in place, On would keep answering from it instead of the new choice.
    Run().flag.reset();
    PlayerPrefHelper::SetValue(Stored, on);
}

void ReduceMotion::Start(bool systemAsks) {
    Run().systemAsks = systemAsks;
    if (!Preferences::HasKey(Stored.Key)) {
        // Later starts find the key, so a first start with true keeps motion reduced even if the
        // system then passes false.
        PlayerPrefHelper::SetValue(Stored, systemAsks);
        return;
    }
    const int32_t stored = Preferences::GetInt(Stored.Key, Absent);
    if (stored == 0 || stored == 1) return;
    const std::filesystem::path file = Preferences::FilePath();
    Platform::Log::Error("Preferences: " + (file.empty() ? std::string("the preference store") : file.string()) +
                         ", \"" + Stored.Key + "\": expected 0 (off) or 1 (on), found " + StoredText() +
                         "; motion is " + (systemAsks ? "reduced" : "full") + " for this run, as the system asks");
}

void ReduceMotion::ForRun(std::optional<bool> on) { Run().flag = on; }

}  // namespace Pellmont::Animation
