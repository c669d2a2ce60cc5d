/*
 * Reads a scene the way a person looking at the screen would, and words the reason when something
 * cannot be seen or touched. Objects are found by name or by label text, and their centres are
 * mapped to screen points according to the canvas or camera that shows them. The visibility check
 * builds on that centre, and the touch check builds on the visibility check before it asks the UI
 * hit test what lies at the point. The queries keep no state between calls.
 */
#include "app/robot/scene_queries.h"

#include <algorithm>
#include <cstdio>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/text/rich_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright::SceneQueries {
namespace {

using Platform::GameObject;

bool IsLive(const Platform::Component& c) { return !c.IsDestroyPending(); }

// The root canvas above (or on) the object, or null for a world object.
const Platform::Canvas* RootCanvas(const GameObject& object) {
    // Each canvas met on the way up replaces the last, so the outermost one wins and a nested
    // canvas does not decide the mode.
    const Platform::Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        if (const auto* c = o->GetComponent<Platform::Canvas>()) root = c;
    }
    return root;
}

// Tags are stripped only when the label treats its text as rich; otherwise angle brackets are part
// of what is shown and stay.
std::string LabelTextOf(const Platform::TextLabel& label) {
    return label.RichText() ? Platform::StripRichText(label.Text()) : label.Text();
}

std::string Point(glm::vec2 p) {
    char buffer[64];
    // Rounds to whole pixels. A number too long for the buffer is cut short, still with a
    // terminator.
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}

}  // namespace

// Only the first name is sought in the whole scene; the rest is resolved below that object.
// "Shop/List/Buy" looks up "Shop" and then asks it for "List/Buy". Without a slash the substring
// is the whole path and the first lookup is the answer.
GameObject* Find(const Platform::Scene& scene, std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* first = scene.FindObject(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->Find(path.substr(slash + 1));
}

std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const GameObject* o = object.GetParent(); o; o = o->GetParent()) path = o->GetName() + "/" + path;
    return path;
}

std::optional<std::string> ShownText(const GameObject& object) {
    // An own label settles the answer even when its text is empty; the labels below are then not
    // consulted.
    if (const auto* own = object.GetComponent<Platform::TextLabel>()) return LabelTextOf(*own);
    if (const auto* below = object.GetComponentInChildren<Platform::TextLabel>()) return LabelTextOf(*below);
    return std::nullopt;
}

std::vector<GameObject*> FindAllByText(const Platform::Scene& scene, std::string_view text) {
    std::vector<GameObject*> found;
    for (Platform::TextLabel* label : scene.FindObjectsOfType<Platform::TextLabel>()) {
        // The comparison is exact and made after tags are stripped, so a search for part of a
        // label finds nothing.
        if (!IsLive(*label) || !label->Enabled() || LabelTextOf(*label) != text) continue;
        GameObject* target = &label->GetGameObject();
        if (auto* control = target->GetComponentInParent<Platform::Control>()) target = &control->GetGameObject();
        // Two labels on one control with the same text would add it twice, and the robot would
        // take that for an ambiguous match.
        if (std::find(found.begin(), found.end(), target) == found.end()) found.push_back(target);
    }
    return found;
}

std::vector<std::string> ShownScreens(const Platform::Scene& scene) {
    std::vector<const Platform::Canvas*> shown;
    for (const auto& o : scene.Objects()) {
        if (o->IsDestroyPending() || !o->ActiveInHierarchy()) continue;
        const auto* canvas = o->GetComponent<Platform::Canvas>();
        if (!canvas || !canvas->Enabled() || !canvas->IsRoot() || canvas->Mode() != Platform::CanvasMode::ScreenSpace)
            continue;
        shown.push_back(canvas);
    }
    // The hit test's order: higher sort orders on top, then later canvases.
    std::sort(shown.begin(), shown.end(), [](const Platform::Canvas* a, const Platform::Canvas* b) {
        // Sort orders 1, 3 and 3 with sequences 5, 2 and 9 come out as 3/9, 3/2, 1/5.
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() > b->SortOrder();
        return a->Sequence() > b->Sequence();
    });
    std::vector<std::string> names;
    for (const Platform::Canvas* c : shown) names.push_back(c->GetGameObject().GetName());
    return names;
}

std::optional<glm::vec2> CenterOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<Platform::UiRect>()) {
        const glm::vec2 c = rect->GetRect().Center();
        const glm::vec3 world = object.GetTransform().TransformPoint({c.x, c.y, 0});
        const Platform::Canvas* root = RootCanvas(object);
        // On a screen canvas the transformed point is already in screen pixels, so no camera is
        // involved. A rectangle without a canvas is treated the same way.
        if (!root || root->Mode() == Platform::CanvasMode::ScreenSpace) return glm::vec2(world);
        const Platform::Camera* camera = root->GetCamera();
        if (!camera) return std::nullopt;
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return std::nullopt;
    glm::vec3 world = object.GetTransform().Position();
    // A sprite's picture need not be centred on its object's position, so the middle of its bounds
    // is the better point to touch.
    if (const auto* sprite = object.GetComponent<Platform::SpriteRenderer>()) world = sprite->GetBounds().Center();
    return glm::vec2(camera->WorldToScreenPoint(world));
}

std::optional<std::pair<glm::vec2, glm::vec2>> BoxOf(const GameObject& object) {
    const auto* rect = object.GetComponent<Platform::UiRect>();
    if (!rect) return std::nullopt;
    const Platform::Canvas* root = RootCanvas(object);
    const Platform::Camera* camera =
        root && root->Mode() == Platform::CanvasMode::WorldSpace ? root->GetCamera() : nullptr;
    // A null camera has two meanings here: a screen canvas needs none, while a world canvas
    // without one cannot be mapped. This line tells them apart.
    if (root && root->Mode() == Platform::CanvasMode::WorldSpace && !camera) return std::nullopt;
    // The box starts inside out so that the first corner replaces both ends. Taking the extremes
    // over the corners also covers a turned rectangle, whose box is larger than itself.
    glm::vec2 low(1e30f), high(-1e30f);
    for (const glm::vec3& corner : rect->WorldCorners()) {
        const glm::vec2 p = camera ? glm::vec2(camera->WorldToScreenPoint(corner)) : glm::vec2(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return std::pair(low, high);
}

// The first reason found is the one returned. The centre comes last because the checks before it
// need no camera.
std::string WhyHidden(const GameObject& object) {
    if (object.IsDestroyPending()) return "it is being destroyed";
    if (!object.ActiveInHierarchy()) {
        const GameObject* off = &object;
        for (const GameObject* o = &object; o; o = o->GetParent()) {
            // Keeps climbing after a match, so the highest object that is switched off is named.
            // The object itself is blamed only when no ancestor is off.
            if (!o->ActiveSelf()) off = o;
        }
        return off == &object ? "it is inactive" : "its parent " + PathOf(*off) + " is inactive";
    }
    // Any disabled canvas on the way up hides the object, not just the root one.
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        const auto* canvas = o->GetComponent<Platform::Canvas>();
        if (canvas && !canvas->Enabled()) return "its canvas " + PathOf(*o) + " is hidden";
    }
    if (Platform::UiGroup::EffectiveAlpha(object) <= 0) return "a UI group makes it transparent";
    const std::optional<glm::vec2> centre = CenterOf(object);
    if (!centre) return "no camera sees it";
    // Only the centre counts, and the edges are inside: at a width of 800, x = 800 passes and 801
    // does not. An object partly off the screen is still visible while its centre is on it.
    if (centre->x < 0 || centre->y < 0 || centre->x > float(Platform::Screen::Width()) ||
        centre->y > float(Platform::Screen::Height()))
        return "its centre " + Point(*centre) + " lies off the screen";
    return {};
}

std::string WhyNotInteractable(Platform::Scene& scene, const GameObject& object) {
    // Must come first: it rules out an object without a camera, which is why the centre below can
    // be dereferenced without a check.
    if (std::string hidden = WhyHidden(object); !hidden.empty()) return hidden;
    if (const auto* control = object.GetComponent<Platform::Control>()) {
        if (!control->Enabled()) return "its control is disabled";
        if (!control->Interactable()) return "it is not interactable";
        if (!Platform::UiGroup::AllowsInteraction(object)) return "a UI group above it allows no interaction";
    }
    const bool onUi = object.GetComponent<Platform::UiRect>() != nullptr;
    if (onUi && !Platform::UiGroup::AllowsTouches(object)) return "a UI group lets touches through it";
    const glm::vec2 centre = *CenterOf(object);
    const Platform::UiHit hit = Platform::UiHitTest::At(scene, centre);
    if (onUi) {
        // A hit on a child counts as a hit on the object, as when a button's label or icon catches
        // the touch.
        if (hit.IsOnOrBelow(object)) return {};
        if (!hit) return "nothing on it catches touches at " + Point(centre);
        return PathOf(hit.graphic->GetGameObject()) + " lies over it";
    }
    // For a world object any UI element at the point is in the way. Other world objects in front
    // of it are not considered.
    if (hit) return "the UI element " + PathOf(hit.graphic->GetGameObject()) + " lies over it";
    return {};
}

}  // namespace Bagwright::SceneQueries
