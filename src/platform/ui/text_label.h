// Text labels: plain or rich text in a font and size, aligned and wrapped inside their
// rectangle, optionally shaded by a colour gradient preset. The layout is kept until the text
// or its style changes, and drawn runs keep their textures as long.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/color_gradient.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/alignment.h"
#include "platform/ui/graphic.h"

namespace Platform {

using TextAlign = Alignment;

class TextLabel : public Graphic {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    /// Relayouts only when the text differs from what is shown.
    void SetText(std::string_view value);
    float FontSize() const { return style.fontSize; }
    void SetFontSize(float value);
    /// The font family, empty for the default one.
    const std::string& Font() const { return style.family; }
    void SetFont(std::string family);
    bool Bold() const { return style.bold; }
    void SetBold(bool value);
    bool Italic() const { return style.italic; }
    void SetItalic(bool value);
    float LineSpacing() const { return style.lineSpacing; }
    void SetLineSpacing(float value);
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign value) { alignment = value; }
    /// Whether long lines wrap at the rectangle's width (they run past it otherwise).
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    /// Whether <b>, <i>, <color=…> and <size=…> are read as tags.
    bool RichText() const { return rich; }
    void SetRichText(bool value);

    void SetGradient(const GradientColors& colors) { gradient = colors; }
    void SetGradient(const ColorGradient& preset) { gradient = preset.colors; }
    void ClearGradient() { gradient.reset(); }
    const std::optional<GradientColors>& Gradient() const { return gradient; }

    /// The layout for the rectangle's current width.
    const TextLayout& Layout() const;
    /// How many times the text has been laid out: it changes only when text, style or (when
    /// wrapping) width change.
    uint64_t LayoutCount() const { return layoutCount; }
    /// Moves whenever the text or its style changes, and only then.
    uint64_t Version() const { return version; }
    /// Unwrapped width and the height at the current width.
    glm::vec2 PreferredSize() const;

    void Emit(DrawListBuilder& builder, const UiDrawContext& context) const override;
    bool ProvidesLayoutSize() const override { return true; }
    LayoutSizes MeasureLayout(RectAxis axis) const override;

private:
    void Changed() { ++version; }
    const std::vector<TextSpan>& Spans() const;
    float CurrentWidth() const;

    std::string text;
    TextStyle style;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    bool rich = false;
    std::optional<GradientColors> gradient;

    uint64_t version = 1;
    mutable std::vector<TextSpan> spans;
    mutable uint64_t spansVersion = 0;
    mutable TextLayout layout;
    mutable uint64_t layoutVersion = 0;
    mutable float layoutWidth = -1;
    mutable uint64_t layoutCount = 0;
    mutable float unwrappedWidth = 0;
    mutable uint64_t unwrappedVersion = 0;
};

/// A label that reads rich-text tags from the start.
class RichTextLabel : public TextLabel {
public:
    RichTextLabel() { SetRichText(true); }
    explicit RichTextLabel(std::string text) : TextLabel(std::move(text)) { SetRichText(true); }
};

}  // namespace Platform
