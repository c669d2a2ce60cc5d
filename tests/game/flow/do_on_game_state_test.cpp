// Authored reactions to game states, and the persistent mute flags.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "game/flow/do_on_game_state.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"

namespace {

using Bagwright::DoOnGameState;
using Bagwright::GameState;

// Starting the game moves from Setup to SquireSelect once, so both SquireSelect entries run in
// list order, and "a" runs before "b" inside the first. The Story entry is there to show that a
// handler for another state stays silent.
TEST(DoOnGameStateTest, EveryMatchingHandlerRunsInOrderWithTheAnnouncement) {
    TestSupport::LogCapture log;
    FlowTest::FlowFixture flow;
    std::vector<std::string> calls;
    Platform::GameObject& holder = flow.Scene().CreateObject("Reactions");
    {
        Platform::Scene::ConstructionScope scope(flow.Scene());
        DoOnGameState& reactions = holder.AddComponent<DoOnGameState>();
        // Makes a callback that logs its tag with the new and the previous state. The tag is
        // copied because the returned lambda outlives this call, while the list is shared by
        // reference so that the order across handlers shows.
        auto record = [&calls](const char* tag) {
            return [&calls, tag](const Bagwright::GameStateChangedEvent& e) {
                calls.push_back(std::string(tag) + " " + Platform::EnumName(e.State) + "/" +
                                Platform::EnumName(e.LastState));
            };
        };
        reactions.Handlers.push_back({GameState::SquireSelect, {record("a"), record("b")}});
        reactions.Handlers.push_back({GameState::Story, {record("story")}});
        reactions.Handlers.push_back({GameState::SquireSelect, {record("c")}});
    }
    flow.StartOrdinaryGame(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a SquireSelect/Setup", "b SquireSelect/Setup", "c SquireSelect/Setup"}));
    Platform::Destroy(holder);
    flow.Step();
    calls.clear();
    flow.ChooseSquires();
    EXPECT_TRUE(calls.empty()) << "a destroyed component removed its listener";
}

TEST(GlobalTest, MuteFlagsPersistAsOneAndZero) {
    Platform::Preferences::OpenInMemory();
    EXPECT_FALSE(Bagwright::Global::MasterMuted());
    Bagwright::Global::SetMasterMuted(true);
    Bagwright::Global::SetMusicMuted(false);
    // The fallback of -1 tells a missing key from a stored 0, so the music check proves that an
    // explicit false is written too.
    EXPECT_EQ(Platform::Preferences::GetInt("master_volume_muted", -1), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("music_volume_muted", -1), 0);
    EXPECT_TRUE(Bagwright::Global::MasterMuted());
}

}  // namespace
