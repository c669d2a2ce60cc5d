// A connection removes its own listener and no other, however it ends, and is safe to keep
// after the signal is gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/signal.h"

namespace {

using Platform::Connection;
using Platform::Signal;

struct Receiver {
    void Heard(int v) { sum += v; }
    int sum = 0;
};

TEST(SignalConnectionTest, EndingAConnectionRemovesOnlyItsListener) {
    struct Case {
        const char* what;
        std::function<void(std::optional<Connection>& held, Signal<int>& s)> end;
    };
    const Case cases[] = {
        {"dropped", [](std::optional<Connection>& held, Signal<int>&) { held.reset(); }},
        {"disconnected", [](std::optional<Connection>& held, Signal<int>&) { held->Disconnect(); }},
        {"assigned over",
         [](std::optional<Connection>& held, Signal<int>& s) { *held = s.Connect([](int) {}); }},
        {"moved away and dropped",
         [](std::optional<Connection>& held, Signal<int>&) {
             Connection moved = std::move(*held);
             EXPECT_FALSE(held->Connected()) << "the moved-from connection holds nothing";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signal<int> s;
        Receiver same, other;
        // The same receiver and method twice, one for good and one through the connection: the
        // connection must take away its own and leave the twin.
        s.Add(same, &Receiver::Heard);
        std::optional<Connection> held(s.Connect(same, &Receiver::Heard));
        Connection kept = s.Connect(other, &Receiver::Heard);
        EXPECT_TRUE(held->Connected());
        s.Invoke(1);
        EXPECT_EQ(same.sum, 2);
        c.end(held, s);
        s.Invoke(10);
        EXPECT_EQ(same.sum, 12) << "the twin added for good still hears";
        EXPECT_EQ(other.sum, 11) << "another connection still hears";
    }
}

TEST(SignalConnectionTest, AListenerMayDropItsOwnConnectionWhileCalled) {
    Signal<> s;
    int first = 0, second = 0;
    Connection self;
    self = s.Connect([&] {
        ++first;
        self.Disconnect();
    });
    Connection after = s.Connect([&] { ++second; });
    s.Invoke();
    s.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2) << "the listener after it is still called in the same call";
}

TEST(SignalConnectionTest, AConnectionMayOutliveItsSignal) {
    auto s = std::make_unique<Signal<int>>();
    Receiver r;
    Connection c = s->Connect(r, &Receiver::Heard);
    Connection copyOfCopy;
    {
        // A copied signal starts without the original's listeners or connections.
        Signal<int> copy(*s);
        copyOfCopy = copy.Connect([](int) {});
        copy.Invoke(5);
        EXPECT_EQ(r.sum, 0);
    }
    EXPECT_FALSE(copyOfCopy.Connected());
    s->Invoke(1);
    s.reset();
    EXPECT_FALSE(c.Connected());
    c.Disconnect();  // and once more when it is dropped at the end of the test
    EXPECT_EQ(r.sum, 1);
}

}  // namespace
