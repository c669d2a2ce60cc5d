// What a person sees of a scene: objects by path or by the text they show, the screens shown,
// and whether an object can be seen and worked by a finger (and if not, why not). The robot
// asks these; they change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Bagwright::SceneQueries {

/// The object at a '/'-separated path whose first name is any object's; null when absent.
Platform::GameObject* Find(const Platform::Scene& scene, std::string_view path);
/// The names from the root down, joined by '/': a path Find takes back.
std::string PathOf(const Platform::GameObject& object);

/// The text a person reads on the object: its own label's, else the first active label below
/// it, without rich-text tags. Nullopt when it shows no label.
std::optional<std::string> ShownText(const Platform::GameObject& object);
/// Every active object showing exactly `text`: a label's nearest control (on it or above),
/// else the label's own object, in scene order.
std::vector<Platform::GameObject*> FindAllByText(const Platform::Scene& scene, std::string_view text);

/// The names of the root screen canvases shown, topmost first.
std::vector<std::string> ShownScreens(const Platform::Scene& scene);

/// The screen point over the object's centre: its rectangle's on a screen or world canvas,
/// else its sprite's or its position's through the main camera. Nullopt when no camera sees
/// its world.
std::optional<glm::vec2> CenterOf(const Platform::GameObject& object);
/// The screen box (lowest and highest corner) the object's rectangle covers, seen through its
/// canvas's camera on a world canvas. Nullopt without a rectangle or a camera.
std::optional<std::pair<glm::vec2, glm::vec2>> BoxOf(const Platform::GameObject& object);

/// Why a person could not see the object now (inactive, a hidden canvas, a transparent
/// group, off the screen); empty when they can.
std::string WhyHidden(const Platform::GameObject& object);
/// Why a finger on the object's centre would not work it (hidden, a disabled or
/// non-interactable control, a group that blocks it, something on top); empty when it would.
std::string WhyNotInteractable(Platform::Scene& scene, const Platform::GameObject& object);

}  // namespace Bagwright::SceneQueries
