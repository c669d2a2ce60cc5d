/*
 * Puts a card set's picture on whichever of the world and screen faces are set.
 */
#include "game/tableau/card_face.h"

#include "game/tableau/unit_picture.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void CardFace::Show(Constants::Set set) {
    const UnitPicture picture = MakeUnitPicture(pictures.Of(set));
    if (Platform::SpriteRenderer* face = worldFace.Get()) {
        face->SetSprite(picture.sprite);
        // With a size of 3 by 4, a stretch of (1, 0.5) gives a scale of (3, 2).
        face->GetTransform().SetLocalScale({size.x * picture.stretch.x, size.y * picture.stretch.y, 1});
    }
    // A screen image fills its rectangle already.
    if (Platform::Image* face = screenFace.Get()) face->SetSprite(picture.sprite);
}

}  // namespace Bagwright
