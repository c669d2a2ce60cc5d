// A creation hook that builds objects while an outer build is being woken: the inner build
// wakes only its own components, and nothing is enabled before its creation hook returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace {

// Traces what happens when a creation hook instantiates a second template while the first is still
// waking its components. Building the outer object wakes Spawner, whose OnCreate builds and wakes
// a copy before it returns, and each hook adds a line to this shared list.
std::vector<std::string> calls;

struct Spawner : Platform::Component {
    void OnCreate() override {
        calls.push_back("spawner.create begins");
        // Leaf is declared further down, which is allowed because member function bodies are
        // compiled as if the class were complete.
        GetScene().Instantiate(Platform::ObjectTemplate{
            "Copy", [](Platform::GameObject& root) { root.AddComponent<Leaf>("copy"); }});
        calls.push_back("spawner.create ends");
    }
    void OnEnable() override { calls.push_back("spawner.enable"); }

    struct Leaf : Platform::Component {
        explicit Leaf(std::string tag) : tag(std::move(tag)) {}
        void OnCreate() override { calls.push_back(tag + ".create"); }
        void OnEnable() override { calls.push_back(tag + ".enable"); }
        std::string tag;
    };
};

TEST(NestedConstructionTest, InnerBuildWakesOnlyItsOwnComponents) {
    calls.clear();
    TestSupport::TestScene test;
    test.Scene().Instantiate(Platform::ObjectTemplate{"Outer", [](Platform::GameObject& root) {
                                                          root.AddComponent<Spawner>();
                                                          root.AddComponent<Spawner::Leaf>(
                                                              "sibling");
                                                      }});
    // The copy is fully awake before the spawner's hook ends, while the sibling, already added but
    // not yet woken, must wait until the spawner itself is enabled.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"spawner.create begins", "copy.create", "copy.enable",
                                        "spawner.create ends", "spawner.enable", "sibling.create",
                                        "sibling.enable"}));
}

}  // namespace
