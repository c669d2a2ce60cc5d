/*
 * Replaces process-wide state an earlier benchmark may have changed, then loads the content.
 */
#include "game_world.h"

#include <filesystem>
#include <sstream>

#include "game/content/check_content.h"
#include "game/flow/board_wizard.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "platform/input/input.h"

namespace Bench {

using namespace Bagwright;

std::unique_ptr<ContentSet> FreshGameWorld() {
    Platform::Time::Reset();
    Platform::Screen::Set(540, 960, 160);
    Platform::Random::Seed(5);
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    BoardWizard::Reset();
    // Load messages go into this local stream and are dropped with it, so the caller learns of a
    // failure only from the null result.
    std::ostringstream errors;
    return LoadContentOrReport(std::filesystem::path(PM_SOURCE_DIR) / "content", errors);
}

}  // namespace Bench
