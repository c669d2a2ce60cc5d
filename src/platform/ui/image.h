// A UI image: a sprite (or plain colour) filling its rectangle, or fitted inside it keeping
// the sprite's proportions.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace Platform {

class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// The part of the rectangle the picture covers (all of it unless the aspect is kept).
    Platform::Rect DrawnRect() const;

    void Emit(DrawListBuilder& builder, const UiDrawContext& context) const override;
    bool ProvidesLayoutSize() const override {
        return !sprite.IsEmpty() && !sprite.texture.empty();
    }
    LayoutSizes MeasureLayout(RectAxis axis) const override;

private:
    Sprite sprite;
    bool preserveAspect = false;
};

}  // namespace Platform
