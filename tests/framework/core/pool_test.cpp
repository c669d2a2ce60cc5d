// Object pools: the plain pool's hand-out order and its refusals, and the scene pool that fills
// itself with named template copies whose PooledObject hears every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/logger.h"
#include "framework/core/pool.h"
#include "framework/core/pooled_object.h"
#include "framework/core/scene_pool.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Platform::LogLevel;

// The least an object needs to live in a pool: it notes each notification in order. Its Parent is
// null and its ReturnToPool does nothing, so the tests give items back through the pool itself.
struct Item : Pellmont::IPooled {
    explicit Item(std::string name) : name(std::move(name)) {}
    Pellmont::IPool<>* Parent() const override { return nullptr; }
    void OnPoolLeft() override { events.push_back("left"); }
    void OnPoolEntered() override { events.push_back("entered"); }
    void ReturnToPool() override {}

    std::string name;
    std::vector<std::string> events;
};

// Three items for a pool of two, so one is left over to test refusals. The pool stores plain
// pointers and is declared last, so it is destroyed before the items it points at.
class PoolTest : public ::testing::Test {
protected:
    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
    Item a{"a"}, b{"b"}, c{"c"};
    Pellmont::Pool<Item*> pool{2};
};

TEST_F(PoolTest, HandsOutOldestFirstAndTakesBackInReturnOrder) {
    // Adding counts as entering, which is why both histories below begin with "entered" although
    // nothing has been handed out yet.
    pool.Add(&a);
    pool.Add(&b);
    EXPECT_EQ(pool.Get(), &a);
    EXPECT_EQ(pool.Get(), &b);
    EXPECT_EQ(pool.Get(), nullptr) << "an empty pool hands out none";
    // Starts out pointing at a real item, so the null check shows that a failed TryGet overwrites
    // its argument instead of leaving an old object in it.
    Item* none = &c;
    EXPECT_FALSE(pool.TryGet(none));
    EXPECT_EQ(none, nullptr);
    // Returned in the opposite order to the hand-out, so getting b first proves that the order of
    // return counts and not the order of adding.
    pool.Return(&b);
    pool.Return(&a);
    EXPECT_EQ(pool.Get(), &b);
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.InactiveCount(), 1);
    // For a that is Add, Get and Return; b has one more Get at the end.
    EXPECT_EQ(a.events, (std::vector<std::string>{"entered", "left", "entered"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"entered", "left", "entered", "left"}));
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST_F(PoolTest, RefusalsReportAndChangeNothing) {
    pool.Add(&a);
    pool.Add(&b);
    pool.Add(&c);
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't add object because this pool is full!"), 1u)
        << log.Dump();
    // An item that was turned away must not be told that it entered.
    EXPECT_TRUE(c.events.empty());

    pool.Return(&a);  // waiting, never handed out
    pool.Return(&c);  // never in the pool
    EXPECT_EQ(log.Count(LogLevel::Error, "because it isn't in the active pool."), 2u) << log.Dump();
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), 2);
    // The single entry stems from Add. A second one would mean that the refused Return had still
    // notified the item.
    EXPECT_EQ(a.events.size(), 1u);
}

TEST(PoolLoggerTest, OwnLoggerNamesThePoolAndAGivenOneIsUsed) {
    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    Platform::GameObject& stranger = test.Scene().CreateObject("Stranger");

    // With no room at all, the first call on either pool in this test is refused, which yields a
    // message without any set-up.
    Pellmont::Pool<Platform::GameObject*> own(0);
    own.Return(&stranger);
    ASSERT_EQ(log.Entries().size(), 1u);
    // Without a logger of its own choice the pool signs with its full type, element type included.
    // The object appears with its name and type.
    EXPECT_EQ(log.Entries()[0].text,
              "<b>[Pellmont.Pool<Platform.GameObject*>]</b> Can't return object Stranger "
              "(Platform.GameObject) "
              "because it isn't in the active pool.");

    Platform::GameObject& owner = test.Scene().CreateObject("Owner");
    // The unique_ptr hands the logger over to the pool, which then signs its messages with the
    // owner's name instead of its own type.
    Pellmont::Pool<Platform::GameObject*> given(0, std::make_unique<Pellmont::ObjectLogger>(owner));
    given.Add(&stranger);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[1].text,
              "<b>[Owner(Platform.GameObject)]</b> Can't add object because this pool is full!");
    given.Logger()->LogWarning("through a handed-out logger");
    EXPECT_TRUE(log.Contains("<b>[Owner(Platform.GameObject)]</b> through a handed-out logger"));
}

// Sets up scene pools the way a scene would, with templates whose copies report each entry and
// exit to the two lists.
class ScenePoolTest : public ::testing::Test {
protected:
    Pellmont::ScenePool& MakePool(int capacity, bool withTemplate = true) {
        Platform::GameObject& holder = scene.CreateObject("Pool");
        // Keeps the pool from starting up inside AddComponent, when it has no capacity, parent or
        // template yet. It fills itself when the scope closes on return, so callers get a filled
        // pool without a step.
        Platform::Scene::ConstructionScope authoring(scene);
        auto& pool = holder.AddComponent<Pellmont::ScenePool>();
        pool.SetCapacity(capacity);
        pool.Parent = &sparks;
        if (withTemplate) {
            // A template is a name and a function that builds one copy. The function runs anew for
            // each copy, so every copy gets its own PooledObject and its own two listeners.
            pool.Template = {
                "Spark", [this](Platform::GameObject& root) {
                    auto& po = root.AddComponent<Pellmont::PooledObject>();
                    // The listeners keep a Ref and ask for the name when the event fires, so they
                    // report the numbered name of the copy, such as "Spark 0".
                    Platform::Ref<Platform::GameObject> self(root);
                    po.PoolEntered.Add([this, self] { entered.push_back(self->GetName()); });
                    po.PoolLeft.Add([this, self] { left.push_back(self->GetName()); });
                }};
        }
        return pool;
    }

    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    Platform::Scene& scene = test.Scene();
    Platform::GameObject& sparks = scene.CreateObject("Sparks");
    std::vector<std::string> entered, left;
};

TEST_F(ScenePoolTest, FillsWithNamedCopiesThatEnterThePool) {
    Pellmont::ScenePool& pool = MakePool(3);
    // The copies are placed under the pool's Parent, not under the object that holds the pool.
    ASSERT_EQ(sparks.GetChildren().size(), 3u);
    EXPECT_EQ(sparks.GetChildren()[0]->GetName(), "Spark 0");
    EXPECT_EQ(sparks.GetChildren()[2]->GetName(), "Spark 2");
    EXPECT_EQ(entered, (std::vector<std::string>{"Spark 0", "Spark 1", "Spark 2"}));
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.InactiveCount(), 3);
    for (Platform::GameObject* copy : sparks.GetChildren()) {
        // The pool sets this link while filling. ReturnToPool on a copy depends on it to find its
        // way back.
        EXPECT_EQ(copy->GetComponent<Pellmont::PooledObject>()->Parent(), &pool);
    }
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST_F(ScenePoolTest, HandsOutWithComponentAndTakesBackThroughIt) {
    Pellmont::ScenePool& pool = MakePool(2);
    Pellmont::PooledObject* po = nullptr;
    // One call yields both the object and the requested component, here checked to belong to the
    // same object.
    Platform::Ref<Platform::GameObject> first = pool.Get(po);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Spark 0");
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(&po->GetGameObject(), first.Get());
    Platform::Ref<Platform::GameObject> second;
    EXPECT_TRUE(pool.TryGet(second, po));
    Platform::Ref<Platform::GameObject> third;
    // The pool doesn't grow beyond its capacity. The failed call also clears po, which still
    // pointed at the second copy's component.
    EXPECT_FALSE(pool.TryGet(third, po)) << "every copy is out";
    EXPECT_EQ(po, nullptr);
    EXPECT_EQ(left, (std::vector<std::string>{"Spark 0", "Spark 1"}));

    // The copy goes back through its own component, without the caller naming the pool.
    first->GetComponent<Pellmont::PooledObject>()->ReturnToPool();
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(entered.back(), "Spark 0");
    // The second copy is still out, so this is the sole one available.
    EXPECT_EQ(pool.Get(), first) << "the returned copy is the one waiting";
}

// The error appears while the pool starts up, inside MakePool. The pool stays usable but empty:
// Count is 0 despite a capacity of 3, and Get answers with an unset reference.
TEST_F(ScenePoolTest, UnsetTemplateIsReportedAndNothingIsMade) {
    Pellmont::ScenePool& pool = MakePool(3, false);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Required property <b><color=red>Template</color></b> is not set!"),
              1u)
        << log.Dump();
    EXPECT_TRUE(sparks.GetChildren().empty());
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_FALSE(pool.Get());
}

TEST_F(ScenePoolTest, PooledObjectWithoutAPoolReportsOnReturn) {
    // Created directly in the scene, so no pool has linked itself to the component and a return
    // has no destination. This is reported as an error and nothing is thrown.
    Platform::GameObject& loose = scene.CreateObject("Loose");
    auto& po = loose.AddComponent<Pellmont::PooledObject>();
    EXPECT_EQ(po.Parent(), nullptr);
    po.ReturnToPool();
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Can't return to the pool because this object has no pool."), 1u)
        << log.Dump();
}

}  // namespace
