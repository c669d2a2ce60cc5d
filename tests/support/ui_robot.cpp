#include "support/ui_robot.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"

namespace TestSupport {

UiRobot::UiRobot(TestScene& test) : test(test) {
    Platform::Input::Reset();
    test.Loop().pollInput = [this] { collector.Publish(); };
}

UiRobot::~UiRobot() {
    test.Loop().pollInput = nullptr;
    Platform::Input::Reset();
}

Platform::GameObject* UiRobot::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Platform::GameObject* root = test.Scene().FindObject(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

glm::vec2 UiRobot::CenterOf(std::string_view path) const {
    Platform::GameObject* o = Find(path);
    if (!o) {
        ADD_FAILURE() << "robot: no object at \"" << path << "\"";
        return glm::vec2(0);
    }
    if (auto* rect = o->GetComponent<Platform::UiRect>()) {
        const Platform::Rect r = rect->GetRect();
        const glm::vec2 c = r.Center();
        const glm::vec3 world = o->GetTransform().TransformPoint({c.x, c.y, 0});
        if (const Platform::Camera* camera = Platform::UiHitTest::EventCamera(*o))
            return glm::vec2(camera->WorldToScreenPoint(world));
        return glm::vec2(world);
    }
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) {
        ADD_FAILURE() << "robot: \"" << path
                      << "\" is a world object and the scene has no main camera";
        return glm::vec2(0);
    }
    glm::vec3 world = o->GetTransform().Position();
    if (auto* sprite = o->GetComponent<Platform::SpriteRenderer>())
        world = sprite->GetBounds().Center();
    return glm::vec2(camera->WorldToScreenPoint(world));
}

void UiRobot::Tap(glm::vec2 point, int finger) {
    Press(point, finger);
    Step();
    Release(point, finger);
    Step();
}

void UiRobot::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger) {
    Press(from, finger);
    Step();
    for (int i = 1; i <= steps; ++i) {
        MoveTo(from + (to - from) * (float(i) / float(steps)), finger);
        Step();
    }
    Release(to, finger);
    Step();
}

}  // namespace TestSupport
