// Text measured by the real font: wrapping, breaks, styles and the layout cache of labels.
#include <gtest/gtest.h>

#include "platform/text/text_layout.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "support/media.h"
#include "support/test_scene.h"

namespace {

using Platform::TextLayout;
using Platform::TextSpan;
using Platform::TextStyle;

// Lays out short strings with the bundled fonts and checks the resulting sizes, lines and runs.
// Lay sends a string through ParseRichText and then TextLayout::Build, so plain and tagged text
// take the same path. The checks compare layouts with one another or allow a tolerance, so that
// they need no exact glyph widths. The last test uses a label in a scene instead and counts how
// often it is laid out again.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() { EXPECT_TRUE(media.Services().IsReady()) << "the bundled fonts load"; }

    // Ready before the constructor body runs, so the check above can ask it, and alive until the
    // test body is done.
    TestSupport::MediaScope media;

    // The spans end with this call while tests go on reading the runs, so a built layout must not
    // depend on them. A wrapWidth of 0 sets no limit: the nine-word sentence below stays on one
    // line.
    TextLayout Lay(const std::string& text, float wrapWidth, TextStyle style = {},
                   bool rich = false) {
        std::vector<TextSpan> spans;
        Platform::ParseRichText(text, rich, spans);
        TextLayout layout;
        layout.Build(spans, style, wrapWidth);
        return layout;
    }
};

TEST_F(TextLayoutTest, MeasuresRealGlyphs) {
    TextLayout narrow = Lay("iiii", 0);
    TextLayout wide = Lay("WWWW", 0);
    EXPECT_GT(narrow.Size().x, 0);
    EXPECT_GT(wide.Size().x, narrow.Size().x * 2) << "proportional font";
    EXPECT_NEAR(narrow.Size().y, wide.Size().y, 0.01);
    EXPECT_GT(narrow.Size().y, 20) << "a 24 px font has a line taller than 20 px";
}

TEST_F(TextLayoutTest, WrapsAtWordsWithinTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    TextLayout one = Lay(text, 0);
    ASSERT_EQ(one.Lines().size(), 1u);
    // Two lines of this width hold at most 2 / 2.5 = 80 percent of the text, so at least three are
    // needed.
    const float width = one.Size().x / 2.5f;
    TextLayout wrapped = Lay(text, width);
    EXPECT_GE(wrapped.Lines().size(), 3u);
    for (const auto& line : wrapped.Lines()) EXPECT_LE(line.width, width + 0.5f);
    std::string joined;
    // The bar ends each run and does not occur in the text, so "| " can appear only where a
    // following run starts with a blank.
    for (const auto& run : wrapped.Runs()) joined += run.text + "|";
    EXPECT_EQ(joined.find("| "), std::string::npos)
        << "wrapped lines start without a blank: " << joined;
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheLine) {
    // There is no blank to break at, so the breaks have to fall inside the word.
    TextLayout l = Lay("abcdefghijklmnopqrstuvwxyz", 60);
    EXPECT_GE(l.Lines().size(), 3u);
    std::string joined;
    for (const auto& run : l.Runs()) joined += run.text;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz") << "no letter is lost";
    for (const auto& line : l.Lines()) EXPECT_LE(line.width, 60.5f);
}

TEST_F(TextLayoutTest, HardBreaksAndEmptyLines) {
    TextLayout l = Lay("one\n\nthree", 0);
    ASSERT_EQ(l.Lines().size(), 3u);
    EXPECT_NEAR(l.Lines()[1].height, l.Lines()[0].height, 0.01) << "an empty line keeps its height";
    // Lines count from 0: index 2 shows that the empty line took a number of its own.
    EXPECT_EQ(l.Runs().back().line, 2);
}

TEST_F(TextLayoutTest, StylesChangeTheMeasure) {
    TextLayout regular = Lay("Bagwright", 0);
    TextLayout bold = Lay("<b>Bagwright</b>", 0, {}, true);
    TextLayout big = Lay("<size=48>Bagwright</size>", 0, {}, true);
    TextLayout half = Lay("<size=50%>Bagwright</size>", 0, {}, true);
    EXPECT_GT(bold.Size().x, regular.Size().x);
    // 48 is twice the default 24 px; the tenth of slack allows for widths that do not scale
    // exactly.
    EXPECT_NEAR(big.Size().x, regular.Size().x * 2, regular.Size().x * 0.1);
    EXPECT_NEAR(half.Size().y, regular.Size().y / 2, 3);
    EXPECT_TRUE(bold.Runs()[0].bold);
}

TEST_F(TextLayoutTest, MixedSizesShareOneBaseline) {
    TextLayout l = Lay("a<size=48>B</size>c", 0, {}, true);
    ASSERT_EQ(l.Runs().size(), 3u);
    ASSERT_EQ(l.Lines().size(), 1u);
    EXPECT_GT(l.Runs()[1].ascent, l.Runs()[0].ascent);
    EXPECT_NEAR(l.Lines()[0].ascent, l.Runs()[1].ascent, 0.01)
        << "the line is as high as its tallest run";
    // Runs join without a gap: the third starts where the widths of the first two end.
    EXPECT_NEAR(l.Runs()[2].x, l.Runs()[0].width + l.Runs()[1].width, 0.01);
}

TEST_F(TextLayoutTest, LabelsRelayoutOnlyWhenSomethingChanges) {
    TestSupport::TestScene test;
    Platform::TextLabel& label =
        Platform::Ui::CreateLabel(test.Scene().CreateObject("Root"), "Label", "Score 12");
    label.Layout();
    // Creating the label may already have laid it out, so the later checks count from here and not
    // from zero.
    const uint64_t once = label.LayoutCount();
    label.Layout();
    label.SetText("Score 12");
    // Sets the size it already has, which must not count as a change.
    label.SetFontSize(label.FontSize());
    label.Layout();
    EXPECT_EQ(label.LayoutCount(), once) << "same text and style: the layout is kept";
    label.SetText("Score 13");
    label.Layout();
    EXPECT_EQ(label.LayoutCount(), once + 1);
    label.Rect()->SetSizeDelta({120, 40});
    label.Layout();
    EXPECT_EQ(label.LayoutCount(), once + 2) << "a wrapping label follows its width";
    const auto firstRunId = label.Layout().Runs()[0].id;
    label.Layout();
    EXPECT_EQ(label.Layout().Runs()[0].id, firstRunId)
        << "drawn runs keep their ids (and textures)";
}

}  // namespace
