// The card templates. The world card: the root with its Card, orientation, grid and box, the
// face picture and the junk low-light overlays, wired together. The screen card: a UI
// rectangle with a Card and its face. The scene builder registers them on the CardFactory;
// tests and the scenario runner build them the same way.
#pragma once

#include <string>
#include <vector>

#include "game/data/shared_float.h"
#include "game/tableau/card_face.h"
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
    CardFacePictures faces;
    std::string lowLightTexture = "art/cards/junk_lowlight.svg";
};

/// The template of a world card.
Platform::ObjectTemplate MakeCardTemplate(CardTemplateSettings settings);

/// The template of a screen card: a UI rectangle of `columns` by `rows` cells with a Card and
/// its face on it. The screen that shows it scales it to its place.
Platform::ObjectTemplate MakeUICardTemplate(int columns = 3, int rows = 4, CardFacePictures faces = {});

/// Every picture the two card templates draw, as content paths, so that start-up and the
/// content check can refuse a content folder that lacks one.
std::vector<std::string> CardTemplatePictures(const CardTemplateSettings& settings = {});

}  // namespace Bagwright
