// The gallery: one screen with every UI control in its states over a small world of sprites,
// for trying the controls by hand and for screenshot tests of the drawing backends.
#pragma once

#include <string_view>

namespace Platform {

class Scene;

inline constexpr std::string_view kGallerySceneName = "Gallery";

/// Builds the gallery into `scene`: a camera with sprites at the bottom of the screen, a world
/// canvas label, and a screen canvas "Gallery" whose "Panel" column holds, in order:
/// Title (rich text with a gradient, pulsing), Buttons (Enabled, Disabled), Toggles (On, Off),
/// RichText, Pictures (AspectBox with a picture kept in proportion, FadedGroup at 40 %),
/// Row (five boxes sharing the width 1:2:3:2:1), List (twenty rows with a scroll bar),
/// Carousel (eight portraits in an endless list) and Status (what was clicked). With a
/// `nextPage`, Buttons also holds "Next", which loads that scene.
void BuildGalleryScene(Scene& scene, std::string_view nextPage = {});
/// Registers the gallery under kGallerySceneName.
void RegisterGalleryScene(Scene& scene, std::string_view nextPage = {});

}  // namespace Platform
