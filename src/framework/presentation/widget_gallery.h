// The gallery's second page: the framework's widgets at work beside buttons that drive them
// (a fader, a pop-up, a counting scoreboard, a shaking box, an animated box, a countdown,
// random text, the version and frame-rate labels), reached from the controls page by "Next".
#pragma once

#include <string_view>

namespace Platform {
class Scene;
}

namespace Pellmont::UI {

inline constexpr std::string_view kWidgetGallerySceneName = "Gallery Widgets";

/// Builds the page into `scene`: a screen canvas "Widgets" whose "Panel" column holds Title,
/// Fader (Panel, Button), Popup (Button; the pop-up is the canvas "Popup"), Score (Board,
/// Button), Shake (Holder/Box, Holder/Wobble, Holder/Follower, Button), Animated (Holder/Box),
/// Countdown (Display, Button), Message (Text, Button), Footer (Version, Fps) and Back, which
/// loads `backPage`.
void BuildWidgetGallery(Platform::Scene& scene, std::string_view backPage);
/// Registers both gallery pages, each leading to the other.
void RegisterGalleryPages(Platform::Scene& scene);

}  // namespace Pellmont::UI
