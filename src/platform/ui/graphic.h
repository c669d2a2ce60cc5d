// The base of everything a canvas draws (images, text): a colour, whether it catches touches,
// and the tint a control's state fades it to.
#pragma once

#include "platform/scene/component.h"
#include "platform/render/color.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

class DrawListBuilder;
struct UiDrawContext;

class Graphic : public Component {
public:
    /// Every graphic is marked as one, so the draw and touch walks tell one without a cast.
    using MarkedKind = Graphic;
    Graphic() { MarkKind(ComponentTypeKey<Graphic>()); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Whether touches stop at this graphic (and so reach the control it belongs to).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The tint a control's state transition applies on top of the colour.
    Color Tint() const { return tint; }
    /// Fades the tint's colour (and opacity, with `useAlpha`) to `target` over `duration`
    /// seconds; zero is at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    /// Fades only the tint's opacity.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return fadeDuration > 0; }

    /// The colour drawn: colour times tint.
    Color DrawColor() const { return color * tint; }

    UiRect* Rect() const { return GetGameObject().GetComponent<UiRect>(); }

    /// Adds this graphic to the frame's draw list.
    virtual void Emit(DrawListBuilder& builder, const UiDrawContext& context) const = 0;
    /// Whether this graphic asks layouts for a size, and what.
    virtual bool ProvidesLayoutSize() const { return false; }
    virtual LayoutSizes MeasureLayout(RectAxis axis) const;

protected:
    void OnFrame() override;

private:
    Color color;
    Color tint;
    Color fadeFrom;
    Color fadeTo;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    bool fadeUnscaled = true;
    bool raycastTarget = true;
};

}  // namespace Platform
