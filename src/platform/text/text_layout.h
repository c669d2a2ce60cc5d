// Lays styled spans out in lines: word wrapping at a width, hard breaks at '\n', runs of one
// style measured by the text engine. Positions are in label units from the text's top left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_engine.h"

namespace Platform {

struct TextStyle {
    std::string family;  // empty: the engine's default
    float fontSize = 24;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One run of one style on one line.
struct TextRun {
    std::string text;
    int fontSize = 0;  // pixel size the run was measured at
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    float x = 0;  // from the start of its line
    float width = 0;
    float ascent = 0;
    float height = 0;  // ascent plus descent
    int line = 0;
    /// Unique per laid-out run: a drawn run's texture stays valid while its id does.
    uint64_t id = 0;
};

struct TextLine {
    float top = 0;  // from the top of the text
    float width = 0;
    float ascent = 0;
    float height = 0;
};

class TextLayout {
public:
    /// Lays `spans` out, wrapping at `wrapWidth` when it is above zero. Without an installed
    /// text engine the layout is empty.
    void Build(const std::vector<TextSpan>& spans, const TextStyle& style, float wrapWidth);
    /// The width of the widest line with hard breaks only.
    static float MeasureUnwrapped(const std::vector<TextSpan>& spans, const TextStyle& style);

    const std::vector<TextRun>& Runs() const { return runs; }
    const std::vector<TextLine>& Lines() const { return lines; }
    /// Width of the widest line and the height of all lines.
    glm::vec2 Size() const { return size; }

private:
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    glm::vec2 size{0};
};

}  // namespace Platform
