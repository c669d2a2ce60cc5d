/*
 * Turns styled spans into positioned runs and lines, or into a single width when no wrapping is
 * wanted. Build cuts the spans into words, blanks and newlines, assigns each piece a line by
 * greedy filling, merges neighbours of one style into runs, then measures the runs to get
 * positions, line heights and the total size. Both entry points take widths from the installed
 * text engine through the same font request, and without an engine they give zero or an empty
 * layout.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace Platform {
namespace {

// Ids start at 1 and rise per thread, so every Build gives its runs new ones, even for unchanged
// text.
uint64_t NextRunId() {
    thread_local uint64_t next = 0;
    return ++next;
}

// Null when no backend is installed, so callers must check. The error is logged once per thread,
// since layout may be asked for again and again.
TextEngine* Engine() {
    TextEngine* engine = TextEngine::Installed();
    thread_local bool reported = false;
    if (!engine && !reported) {
        reported = true;
        Log::Error(
            "Text cannot be laid out: no text engine is installed (the backend installs one)");
    }
    return engine;
}

// The request only views the family name, so `style` and the engine must outlive it. Sizes are
// rounded to whole pixels and held to at least 1: 50% of 15 is 7.5, which becomes 8.
FontRequest RequestFor(const TextSpan& span, const TextStyle& style, TextEngine& engine) {
    FontRequest r;
    r.family = style.family.empty() ? engine.DefaultFamily() : std::string_view(style.family);
    r.size = std::max(1, int(std::lround(span.ResolveSize(style.fontSize))));
    r.bold = span.bold || style.bold;
    r.italic = span.italic || style.italic;
    return r;
}

// Length of the UTF-8 sequence starting with byte `c`.
size_t CodePointLength(unsigned char c) {
    // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte counts as 1, so a caller stepping through the text still advances.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// One word or one stretch of spaces, in one span's style.
struct Piece {
    size_t span;
    std::string text;
    bool space;
    bool newline;
};

// A piece never crosses a span, so each has one font. "a  b\n" gives "a", two spaces, "b" and a
// newline piece.
void SplitPieces(const std::vector<TextSpan>& spans, std::vector<Piece>& out) {
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                out.push_back({s, "", false, true});
                ++i;
                continue;
            }
            bool space = t[i] == ' ' || t[i] == '\t';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
            out.push_back({s, t.substr(i, j - i), space, false});
            i = j;
        }
    }
}

}  // namespace

// `line` carries over from span to span, because only '\n' ends a line: "ab\nc" followed by "d"
// gives the larger of the width of "ab" and the widths of "c" and "d" added.
float TextLayout::MeasureUnwrapped(const std::vector<TextSpan>& spans, const TextStyle& style) {
    TextEngine* engine = Engine();
    if (!engine) return 0;
    float widest = 0;
    float line = 0;
    for (const TextSpan& span : spans) {
        FontRequest font = RequestFor(span, style, *engine);
        std::string_view t = span.text;
        size_t start = 0;
        while (true) {
            size_t nl = t.find('\n', start);
            std::string_view part =
                t.substr(start, nl == std::string_view::npos ? t.npos : nl - start);
            if (!part.empty()) line += engine->Measure(part, font);
            if (nl == std::string_view::npos) break;
            widest = std::max(widest, line);
            line = 0;
            start = nl + 1;
        }
    }
    return std::max(widest, line);
}

void TextLayout::Build(const std::vector<TextSpan>& spans, const TextStyle& style,
                       float wrapWidth) {
    // Cleared before the engine check, so a missing engine leaves an empty layout, not the
    // previous one.
    runs.clear();
    lines.clear();
    size = glm::vec2(0);
    TextEngine* engine = Engine();
    if (!engine) return;

    std::vector<Piece> pieces;
    SplitPieces(spans, pieces);

    // Greedy fill: place pieces on lines, breaking before a word that would pass the width and
    // inside a word that is wider than a whole line.
    struct Placed {
        size_t span;
        std::string text;
        int line;
    };
    std::vector<Placed> placed;
    int line = 0;
    float x = 0;
    bool lineHasWord = false;
    // Tells a wrapped line from one begun by '\n', where leading blanks are kept as indentation.
    bool lineFromWrap = false;
    auto measure = [&](size_t span, std::string_view text) {
        return engine->Measure(text, RequestFor(spans[span], style, *engine));
    };
    auto newLine = [&](bool fromWrap) {
        ++line;
        x = 0;
        lineHasWord = false;
        lineFromWrap = fromWrap;
    };
    for (const Piece& p : pieces) {
        if (p.newline) {
            placed.push_back({p.span, "", line});  // keeps empty lines as tall as their style
            newLine(false);
            continue;
        }
        if (p.space) {
            if (lineFromWrap && !lineHasWord) continue;  // no leading blanks on a wrapped line
            placed.push_back({p.span, p.text, line});
            x += measure(p.span, p.text);
            continue;
        }
        float w = measure(p.span, p.text);
        // A `wrapWidth` of 0 or less turns wrapping off. With width 100 and x at 70, a word of 30
        // still fits and one of 40 moves down.
        if (wrapWidth > 0 && x > 0 && x + w > wrapWidth) {
            // Trailing blanks of the finished line do not count.
            while (!placed.empty() && placed.back().line == line && !placed.back().text.empty() &&
                   (placed.back().text[0] == ' ' || placed.back().text[0] == '\t'))
                placed.pop_back();
            newLine(true);
        }
        // x is 0 here, as a word this wide has already left any line with something on it.
        if (wrapWidth > 0 && w > wrapWidth) {
            // Break inside the word, code point by code point.
            std::string_view rest = p.text;
            while (!rest.empty()) {
                size_t take = 0;
                float taken = 0;
                while (take < rest.size()) {
                    size_t len = CodePointLength(static_cast<unsigned char>(rest[take]));
                    // Measures the whole prefix instead of adding up single characters, so kerning
                    // counts.
                    float next = measure(p.span, rest.substr(0, take + len));
                    // `take > 0` puts at least one code point on each line, so the loop ends even
                    // when one glyph is wider than the line.
                    if (take > 0 && x + next > wrapWidth) break;
                    take += len;
                    taken = next;
                }
                placed.push_back({p.span, std::string(rest.substr(0, take)), line});
                x += taken;
                lineHasWord = true;
                rest.remove_prefix(take);
                // The last fragment leaves its line open, and the next piece may follow it there.
                if (!rest.empty()) newLine(true);
            }
            continue;
        }
        placed.push_back({p.span, p.text, line});
        x += w;
        lineHasWord = true;
    }
    if (placed.empty()) placed.push_back({0, "", 0});

    // Merge neighbours of one style on a line into runs and measure each run whole (kerning).
    const int lineCount = placed.back().line + 1;
    lines.assign(size_t(lineCount), TextLine{});
    TextSpan plain;
    for (const Placed& p : placed) {
        const TextSpan& span = spans.empty() ? plain : spans[p.span];
        // Empty pieces stay separate runs, so their style still counts towards the line's height.
        if (!runs.empty() && runs.back().line == p.line && !p.text.empty()) {
            const TextSpan& prev = spans.empty() ? plain : spans[runs.back().id];
            if (prev.SameStyle(span)) {
                runs.back().text += p.text;
                continue;
            }
        }
        TextRun r;
        r.text = p.text;
        r.line = p.line;
        r.id = p.span;  // the span index until ids are handed out below
        runs.push_back(std::move(r));
    }
    for (TextRun& r : runs) {
        const TextSpan& span = spans.empty() ? plain : spans[r.id];
        FontRequest font = RequestFor(span, style, *engine);
        FontMetrics m = engine->Metrics(font);
        r.fontSize = font.size;
        r.bold = font.bold;
        r.italic = font.italic;
        r.color = span.color;
        r.width = r.text.empty() ? 0 : engine->Measure(r.text, font);
        r.ascent = m.ascent;
        r.height = m.ascent + m.descent;
        r.id = NextRunId();
        TextLine& l = lines[size_t(r.line)];
        // Runs are in reading order, so the width gathered so far is this run's left edge.
        r.x = l.width;
        l.width += r.width;
        l.ascent = std::max(l.ascent, m.ascent);
        l.height = std::max(l.height, m.lineHeight * style.lineSpacing);
    }
    // Empty runs only carry line height; drop them from drawing.
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    float top = 0;
    for (TextLine& l : lines) {
        l.top = top;
        top += l.height;
        size.x = std::max(size.x, l.width);
    }
    size.y = top;
}

}  // namespace Platform
