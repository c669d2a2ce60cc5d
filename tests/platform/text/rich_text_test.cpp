// The rich-text subset: tags, nesting, and everything else shown as written.
#include <gtest/gtest.h>

#include "platform/text/rich_text.h"
#include "support/case_name.h"

namespace {

using Platform::Color;
using Platform::TextSpan;

// The span fields the tests compare, in a form that can be written as a short table row. No colour
// means that no colour tag applies, and text without a size tag has size 100 with percent set.
struct SpanView {
    std::string text;
    bool bold, italic;
    std::optional<Color> color;
    float size;
    bool percent;
};

struct ParseCase {
    const char* name;
    const char* source;
    std::vector<SpanView> spans;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, Spans) {
    std::vector<TextSpan> spans;
    // The flag turns tag handling on; PlainLabelsKeepTagsAsText covers the other setting.
    Platform::ParseRichText(GetParam().source, true, spans);
    const auto& expected = GetParam().spans;
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(spans.size(), expected.size()) << GetParam().source;
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(std::string(GetParam().source) + " span " + std::to_string(i));
        EXPECT_EQ(spans[i].text, expected[i].text);
        EXPECT_EQ(spans[i].bold, expected[i].bold);
        EXPECT_EQ(spans[i].italic, expected[i].italic);
        EXPECT_EQ(spans[i].color, expected[i].color);
        EXPECT_EQ(spans[i].size, expected[i].size);
        // The number alone is not enough: 32 is a plain size and 50 a percentage, told apart only
        // by this flag.
        EXPECT_EQ(spans[i].sizeIsPercent, expected[i].percent);
    }
}

const Color kRed(1, 0, 0);
// The same three bytes as #336699 in the nested colour case.
const Color kHex = Color::FromBytes(0x33, 0x66, 0x99);

// Closing a tag goes back to the one around it, so the last "r" is red again after the inner
// colour ends. A rejected tag does not split the text: "a < b and <color=nope>c" stays one span. A
// tag left open applies up to the end.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(ParseCase{"plain", "plain", {{"plain", false, false, {}, 100, true}}},
                      ParseCase{"bold word", "a <b>bold</b> word",
                                {{"a ", false, false, {}, 100, true},
                                 {"bold", true, false, {}, 100, true},
                                 {" word", false, false, {}, 100, true}}},
                      ParseCase{"bold italic", "<b><i>both</i></b>", {{"both", true, true, {}, 100, true}}},
                      ParseCase{"nested colours", "<color=red>r<color=#336699>h</color>r</color>",
                                {{"r", false, false, kRed, 100, true},
                                 {"h", false, false, kHex, 100, true},
                                 {"r", false, false, kRed, 100, true}}},
                      ParseCase{"sizes", "<size=32>big</size><size=50%>half</size>",
                                {{"big", false, false, {}, 32, false},
                                 {"half", false, false, {}, 50, true}}},
                      ParseCase{"unclosed", "<b>unclosed", {{"unclosed", true, false, {}, 100, true}}},
                      // Unknown, malformed and unmatched tags stay in the text.
                      ParseCase{"unknown tag", "<u>x</u>", {{"<u>x</u>", false, false, {}, 100, true}}},
                      ParseCase{"stray angle and bad colour", "a < b and <color=nope>c",
                                {{"a < b and <color=nope>c", false, false, {}, 100, true}}},
                      ParseCase{"unmatched close", "x</b>y", {{"x</b>y", false, false, {}, 100, true}}},
                      ParseCase{"zero size", "<size=0>z", {{"<size=0>z", false, false, {}, 100, true}}}),
    TestSupport::CaseName());

// With tags switched off, even a well-formed pair stays in the text and has no effect on the
// style.
TEST(RichTextTest, PlainLabelsKeepTagsAsText) {
    std::vector<TextSpan> spans;
    Platform::ParseRichText("<b>x</b>", false, spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
    EXPECT_FALSE(spans[0].bold);
}

TEST(RichTextTest, StripLeavesWhatAReaderSees) {
    // Only the tags go; the spaces between them stay, so the words do not run together.
    EXPECT_EQ(Platform::StripRichText("<b>Cover</b> <color=#ff0000>2</color> items"),
              "Cover 2 items");
}

}  // namespace
