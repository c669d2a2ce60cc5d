// CardFace: the picture behind a card's items, which shows the set the card comes from. The
// template draws the base set's face; the factory shows each card's own set once its data is in.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "game/data/constants.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace Bagwright {

/// Content paths of the face pictures, one per card set.
struct CardFacePictures {
    std::string bagwrightBase = "art/cards/face_bagwright_base.svg";
    std::string glimmerfall = "art/cards/face_glimmerfall.svg";

    const std::string& Of(Constants::Set set) const {
        return set == Constants::Set::Glimmerfall ? glimmerfall : bagwrightBase;
    }
};

class CardFace : public Platform::Component {
public:
    CardFacePictures pictures;
    /// Cells the face covers; a world face is scaled to them.
    glm::vec2 size{3, 4};
    /// Authored: the world card's face, or the screen card's. Either may be unset.
    Platform::Ref<Platform::SpriteRenderer> worldFace;
    Platform::Ref<Platform::Image> screenFace;

    /// Draws the face of `set`, stretched over the whole card whatever the picture's shape.
    void Show(Constants::Set set);
};

}  // namespace Bagwright
