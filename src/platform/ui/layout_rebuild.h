// The layout pass over a tree of UI elements: measure every element's sizes bottom-up, then
// let size fitters and layout groups set sizes and places top-down; widths first, then
// heights (wrapped text is as tall as its width makes it).
#pragma once

namespace Platform {

class UiRect;

class LayoutRebuild {
public:
    /// Lays out `root` and everything below it now, so positions and sizes can be read at
    /// once (canvases do this for every tree after each frame update).
    static void Now(UiRect& root);
};

}  // namespace Platform
