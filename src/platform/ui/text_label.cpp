/*
 * Turns a string and a style into positioned, coloured text runs for drawing. Setters call
 * Changed() only for a real difference, and the spans, layout and unwrapped width are cached with
 * the version they were built from. Emit and PreferredSize pull on Layout, which pulls on Spans,
 * so work is done on demand and only when a cache is stale.
 */
#include "platform/ui/text_label.h"

#include "platform/render/draw_list_builder.h"

namespace Platform {

void TextLabel::SetText(std::string_view value) {
    if (value == text) return;
    text.assign(value);
    Changed();
}

void TextLabel::SetFontSize(float value) {
    if (value == style.fontSize) return;
    style.fontSize = value;
    Changed();
}

void TextLabel::SetFont(std::string family) {
    if (family == style.family) return;
    style.family = std::move(family);
    Changed();
}

void TextLabel::SetBold(bool value) {
    if (value == style.bold) return;
    style.bold = value;
    Changed();
}

void TextLabel::SetItalic(bool value) {
    if (value == style.italic) return;
    style.italic = value;
    Changed();
}

void TextLabel::SetLineSpacing(float value) {
    if (value == style.lineSpacing) return;
    style.lineSpacing = value;
    Changed();
}

void TextLabel::SetWrap(bool value) {
    if (value == wrap) return;
    wrap = value;
    Changed();
}

void TextLabel::SetRichText(bool value) {
    if (value == rich) return;
    rich = value;
    Changed();
}

const std::vector<TextSpan>& TextLabel::Spans() const {
    if (spansVersion != version) {
        ParseRichText(text, rich, spans);
        spansVersion = version;
    }
    return spans;
}

float TextLabel::CurrentWidth() const {
    UiRect* r = Rect();
    return r ? r->Size().x : 0;
}

const TextLayout& TextLabel::Layout() const {
    const float width = wrap ? CurrentWidth() : 0;
    // Width matters only when wrapping, so resizing an unwrapped label keeps its layout. The
    // returned reference is to the cache, which a later rebuild overwrites.
    if (layoutVersion != version || (wrap && width != layoutWidth)) {
        // A width of zero would wrap every word: an unsized label lays out on one line.
        layout.Build(Spans(), style, width > 0 ? width : 0);
        layoutVersion = version;
        layoutWidth = width;
        ++layoutCount;
    }
    return layout;
}

// The width is that of unwrapped text, but the height follows the current width when wrapping. A
// wrapped label therefore needs its width set before its height is measured.
glm::vec2 TextLabel::PreferredSize() const {
    if (unwrappedVersion != version) {
        unwrappedWidth = TextLayout::MeasureUnwrapped(Spans(), style);
        unwrappedVersion = version;
    }
    return {unwrappedWidth, Layout().Size().y};
}

LayoutSizes TextLabel::MeasureLayout(RectAxis axis) const {
    glm::vec2 p = PreferredSize();
    return {0, axis == RectAxis::Horizontal ? p.x : p.y, 0};
}

void TextLabel::Emit(DrawListBuilder& builder, const UiDrawContext& context) const {
    UiRect* rectComponent = Rect();
    if (!rectComponent) return;
    const Platform::Rect r = rectComponent->GetRect();
    const TextLayout& l = Layout();
    if (l.Runs().empty()) return;

    const int column = AlignmentColumn(alignment);
    const int row = AlignmentRow(alignment);
    // Text 40 high in a rectangle of 100 starts 30 down for row 1 and 60 down for later rows. Text
    // taller than the rectangle gives a negative offset and spills over the top.
    const float blockOffset = row == 0 ? 0 : (r.height - l.Size().y) * (row == 1 ? 0.5f : 1.0f);
    // A colour tag replaces the label's colour; the gradient and the state tint shade both.
    const Color tintColor = Tint();
    const Color labelColor = GetColor();
    auto cornerColor = [&](Color base, float x, float y) {
        Color c = base;
        // Sampled across the whole rectangle, so the gradient runs on from one run to the next; an
        // empty rectangle would divide by zero.
        if (gradient && r.width > 0 && r.height > 0)
            c = c * gradient->At((x - r.x) / r.width, (y - r.y) / r.height);
        return c * tintColor;
    };
    for (const TextRun& run : l.Runs()) {
        const TextLine& line = l.Lines()[size_t(run.line)];
        const float lineOffset =
            column == 0 ? 0 : (r.width - line.width) * (column == 1 ? 0.5f : 1.0f);
        const float left = r.x + lineOffset + run.x;
        const float right = left + run.width;
        // Line positions grow downward while the rectangle's y grows upward. The ascent difference
        // puts mixed sizes on one baseline: in a line with ascent 20, a run with ascent 12 drops
        // by 8.
        const float top = r.y + r.height - blockOffset - line.top - (line.ascent - run.ascent);
        const float bottom = top - run.height;
        // The label's alpha still multiplies a tagged colour, so fading the label fades every run:
        // 0.5 and 0.5 give 0.25.
        const Color base =
            run.color ? run.color->WithAlpha(run.color->a * labelColor.a) : labelColor;
        const std::array<glm::vec2, 4> corners{glm::vec2(left, bottom), glm::vec2(right, bottom),
                                               glm::vec2(right, top), glm::vec2(left, top)};
        // Must keep the same corner order as the positions above, as each colour belongs to the
        // corner at its index.
        const std::array<Color, 4> colors{
            cornerColor(base, left, bottom), cornerColor(base, right, bottom),
            cornerColor(base, right, top), cornerColor(base, left, top)};
        builder.AddText(GetTransform(), corners, run, style.family, colors, context);
    }
}

}  // namespace Platform
