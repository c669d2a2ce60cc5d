// Delivery order, identity of listeners, changes during a dispatch, and the dispatcher's
// warnings and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/framework_events.h"
#include "support/log_capture.h"

namespace {

using namespace Pellmont::Events;
using Platform::LogLevel;

// Registers small listener objects with EventDispatcher, dispatches the cached pause event and
// reads the outcome from two records. Listeners push their name into a shared vector, which shows
// who was called, how often and in what order; LogCapture holds the dispatcher's own warnings and
// errors. The registry is reached through static calls and outlives a test, so the fixture clears
// it on both sides. SelfEditing and Thrower are listeners that misbehave on purpose, to pin down
// what a dispatch does when it is changed or broken off midway.
struct Listener {
    std::string name;
    // Points at the fixture's vector, shared so that entries of different listeners fall into one
    // sequence.
    std::vector<std::string>* log;
    void OnPause(const PauseEvent&) { log->push_back(name); }
    void OnAny(const PMEvent&) { log->push_back(name + ".any"); }
    // Takes the same event as OnPause, so one object can be registered twice with handlers that
    // differ.
    void OnPauseOther(const PauseEvent&) { log->push_back(name + ".other"); }
};

// Builds a new delegate on each call. Adding and removing through it works because the dispatcher
// compares the receiver and the handler, not the delegate object.
template <auto Method>
EventDelegate<PauseEvent> Pause(Listener& l) {
    return EventDelegate<PauseEvent>::Of<Method>(&l);
}

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { EventDispatcher::ClearEvents(); }
    // The listeners are locals of the test body and are gone by now, while delegates left in the
    // registry still point at them. Clearing must come before anything else is dispatched.
    void TearDown() override { EventDispatcher::ClearEvents(); }
    std::vector<std::string> log;
    // Starts before SetUp and lasts past TearDown, being a member of the fixture.
    TestSupport::LogCapture capture;
};

TEST_F(DispatcherTest, DeliversInRegistrationOrderAndRemovesByFreshValue) {
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    for (Listener* l : {&a, &b, &c}) EventDispatcher::AddListener(Pause<&Listener::OnPause>(*l));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    EventDispatcher::RemoveListener(Pause<&Listener::OnPause>(b));  // a new value, same receiver and handler
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    // No entry of any level: an ordinary add, remove and dispatch leaves the log silent.
    EXPECT_EQ(capture.Entries().size(), 0u) << capture.Dump();
}

TEST_F(DispatcherTest, SameReceiverDifferentHandlersAreDifferentListeners) {
    Listener a{"a", &log};
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    EventDispatcher::AddListener(Pause<&Listener::OnPauseOther>(a));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a.other"}));
}

// A listener for PMEvent does not hear a PauseEvent. The lookup goes by the event's own class, so
// this dispatch counts as having no listeners and warns as such.
TEST_F(DispatcherTest, OnlyTheExactClassIsDelivered) {
    Listener a{"a", &log};
    EventDispatcher::AddListener(EventDelegate<PMEvent>::Of<&Listener::OnAny>(&a));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning,
                            "[EventDispatcher] Event \"Pellmont.Events.PauseEvent\" dispatched, but no listeners "
                            "registered!"),
              1u)
        << capture.Dump();
}

// The second add is dropped with a warning; it neither throws nor makes the listener hear the
// event twice.
TEST_F(DispatcherTest, AddingTwiceWarnsAndDeliversOnce) {
    Listener a{"a", &log};
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "[EventDispatcher] Attempt to add listener that's already been added."),
              1u);
}

// The log reads "a", "b" from the dispatch inside the block and "a" from the one after it, when
// b's subscription has ended with its scope.
TEST_F(DispatcherTest, ASubscriptionDroppedRemovesItsOwnListenerOnly) {
    Listener a{"a", &log}, b{"b", &log};
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    {
        Subscription held = EventDispatcher::Subscribe(Pause<&Listener::OnPause>(b));
        Subscription twin = EventDispatcher::Subscribe(Pause<&Listener::OnPause>(b));
        EXPECT_FALSE(twin.Active()) << "refused as a second copy, so dropping it must not remove the first";
        // Assigning an empty subscription drops the refused one early, so the dispatch that
        // follows shows whether b survived it.
        twin = Subscription();
        EventDispatcher::Dispatch(EventCache::Pause);
        // Ownership passes to `moved`, and the block's end then destroys both objects. b has to be
        // removed once, by the new owner; the emptied `held` must do nothing.
        Subscription moved = std::move(held);
    }
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // Kept past a clear of the registry (a scene torn down in a test): dropping it is silent.
    Subscription late = EventDispatcher::Subscribe(Pause<&Listener::OnPause>(b));
    EventDispatcher::ClearEvents();
    // The listener is already gone with the registry, a case where RemoveListener would log an
    // error. Cancel has to stay quiet about it.
    late.Cancel();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << capture.Dump();
}

TEST_F(DispatcherTest, RemovingUnknownListenerIsAnErrorAndChangesNothing) {
    Listener a{"a", &log}, b{"b", &log};
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    // b was not added, though the event does have a listener. The message is about the event not
    // being registered all the same, and a keeps its place.
    EventDispatcher::RemoveListener(Pause<&Listener::OnPause>(b));
    EXPECT_EQ(capture.Count(LogLevel::Error, "[EventDispatcher] Attempt to remove listener for event "
                                             "\"Pellmont.Events.PauseEvent\" but event hasn't been registered with "
                                             "EventDispatcher!"),
              1u)
        << capture.Dump();
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

// An event whose last listener has left behaves like one that had none: the dispatch warns and
// calls nobody.
TEST_F(DispatcherTest, RemovingTheLastListenerLeadsToTheNoListenerWarning) {
    Listener a{"a", &log};
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(a));
    EventDispatcher::RemoveListener(Pause<&Listener::OnPause>(a));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "dispatched, but no listeners registered!"), 1u);
}

// Removes itself and adds another listener from inside its own handler, while the dispatcher is
// still working through the event's listeners.
struct SelfEditing {
    std::vector<std::string>* log;
    Listener* late;
    void OnPause(const PauseEvent&) {
        log->push_back("self");
        EventDispatcher::RemoveListener(EventDelegate<PauseEvent>::Of<&SelfEditing::OnPause>(this));
        EventDispatcher::AddListener(EventDelegate<PauseEvent>::Of<&Listener::OnPause>(late));
    }
};

// The first dispatch works with the listeners it began with, so "after" is not skipped when "self"
// goes and "late" is not called yet. The second one sees the edited list: "self" gone, "late" at
// the end.
TEST_F(DispatcherTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    Listener after{"after", &log}, late{"late", &log};
    SelfEditing self{&log, &late};
    EventDispatcher::AddListener(EventDelegate<PauseEvent>::Of<&SelfEditing::OnPause>(&self));
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(after));
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after"}));
    log.clear();
    EventDispatcher::Dispatch(EventCache::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"after", "late"}));
}

struct Thrower {
    void OnPause(const PauseEvent&) { throw std::runtime_error("listener failed"); }
};

// The exception passes through Dispatch to the caller, and listeners registered after the failing
// one are not called for that event.
TEST_F(DispatcherTest, AFailingListenerEndsTheDispatch) {
    Thrower t;
    Listener after{"after", &log};
    EventDispatcher::AddListener(EventDelegate<PauseEvent>::Of<&Thrower::OnPause>(&t));
    EventDispatcher::AddListener(Pause<&Listener::OnPause>(after));
    EXPECT_THROW(EventDispatcher::Dispatch(EventCache::Pause), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

// Prepare fills in and returns one instance for its event type, so both addresses are equal. A
// second call overwrites the first one's values: after Started and then Finished, a reference kept
// from the first reads Finished.
TEST_F(DispatcherTest, PreparedEventsAreTheSharedInstances) {
    EXPECT_EQ(&AdBreakEvent::Prepare(AdState::Started), &AdBreakEvent::Prepare(AdState::Finished));
    EXPECT_EQ(AdBreakEvent::Prepare(AdState::Finished).State, AdState::Finished);
    auto& rewarded = RewardedAdBreakEvent::Prepare(AdState::Started, true);
    EXPECT_TRUE(rewarded.WithReward);
    EXPECT_EQ(&RewardedAdsAvailableEvent::Prepare(), &RewardedAdsAvailableEvent::Prepare());
}

}  // namespace
