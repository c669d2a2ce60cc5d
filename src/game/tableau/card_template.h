// The card templates. The world card: the root with its Card, orientation, grid and box, the
// background picture and the junk low-light overlays, wired together. The screen card: a UI
// rectangle with a Card. The scene builder registers them on the CardFactory; tests and the
// scenario runner build them the same way.
#pragma once

#include <string>

#include "game/data/shared_float.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"

namespace Bagwright {

struct CardTemplateSettings {
    /// The lattice pitch the card glides to; one cell on the tableau.
    Platform::Ref<const SharedFloat> snapDist;
    /// Keep pulling the card to the nearest lattice point while it is dragged.
    bool autoSnap = true;
    /// Physics layer of the card's own box; the layer search looks on it.
    int cardLayer = 0;
    /// Grid the template's box and background are drawn for; the factory resizes the box to
    /// each card's own bag.
    int columns = 3;
    int rows = 4;
    /// Content paths of the pictures.
    std::string backgroundTexture = "art/card_background.svg";
    std::string lowLightTexture = "art/junk_lowlight.svg";
};

/// The template of a world card.
Platform::ObjectTemplate MakeCardTemplate(CardTemplateSettings settings);

/// The template of a screen card: a UI rectangle of `columns` by `rows` cells with a Card on
/// it. The screen that shows it scales it to its place.
Platform::ObjectTemplate MakeUICardTemplate(int columns = 3, int rows = 4);

}  // namespace Bagwright
