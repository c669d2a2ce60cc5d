// Telling an unchanged frame: any change a player could see makes the frame new; the same
// drawing from other objects (a texture name in another string, the same laid-out run) does not.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/draw_list_snapshot.h"
#include "platform/text/text_layout.h"

namespace {

using namespace Platform;

// Compares a remembered frame with a second one that is built the same way and then changed in one
// respect. Frame makes a draw list of three commands, a plain quad, a clipped picture and a text.
// The list points to the frame's own string and run, so two frames hold equal content at different
// addresses. The parameterised test takes a snapshot of one frame, applies a Change to the other
// and checks the verdict.
struct Frame {
    std::string sword = "art/sword.svg";
    TextRun run;
    DrawList list;

    // The commands point at members of this very object, so a copied Frame would still refer to
    // the original's string and run; the changes therefore take it by reference. Each reference
    // from Add is finished with before the next Add.
    Frame() {
        run.text = "Play";
        run.id = 7;
        list.screenSize = {540, 960};
        DrawCommand& solid = list.Add();
        solid.quad = {DrawVertex{{0, 0}, {0, 1}, Color::Black()}, DrawVertex{{10, 0}, {1, 1}, Color::Black()},
                      DrawVertex{{10, 10}, {1, 0}, Color::Black()}, DrawVertex{{0, 10}, {0, 0}, Color::Black()}};
        DrawCommand& picture = list.Add();
        picture.source = DrawSource::Texture;
        picture.texture = &sword;
        picture.sourceRect = {0, 0, 100, 200};
        picture.clipped = true;
        picture.clip = {0, 0, 540, 960};
        DrawCommand& text = list.Add();
        text.source = DrawSource::Text;
        text.run = &run;
        text.family = "DejaVu Sans";
        text.pixelSize = 22;
    }
    // The list hands out its commands as const. The list itself is not const here, so the cast may
    // be written through. The index has to be below the number of commands, which is three unless
    // a change adds or drops one.
    DrawCommand& At(size_t i) { return const_cast<DrawCommand&>(list[i]); }
};

// One row of the table: the name, which becomes part of the test's name, the change made to the
// second frame, and whether the snapshot should still call it the same.
struct Change {
    const char* name;
    std::function<void(Frame&)> apply;
    bool same;
};

// GoogleTest finds this by argument lookup and prints the name for a parameter, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class DrawListSnapshotTest : public ::testing::TestWithParam<Change> {};

TEST_P(DrawListSnapshotTest, OnlyAFrameThatLooksTheSameIsTheSame) {
    const Change& c = GetParam();
    Frame shown;
    DrawListSnapshot snapshot;
    EXPECT_FALSE(snapshot.Same(shown.list)) << "nothing is on screen before the first frame";
    snapshot.Take(shown.list);

    // A separate object even when nothing is changed, so the first row already shows that
    // addresses are not what is compared.
    Frame next;
    c.apply(next);
    EXPECT_EQ(snapshot.Same(next.list), c.same);
    snapshot.Clear();
    EXPECT_FALSE(snapshot.Same(shown.list)) << "a cleared snapshot takes every frame as new";
}

// A run counts by its id: new text under id 7 is the same frame, while id 8 is a new one with the
// text untouched. Textures go by the name's content. The last argument builds test names, so a
// row's name must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawListSnapshotTest,
    ::testing::Values(
        Change{"NothingChanged", [](Frame&) {}, true},
        Change{"ATextureNameInAnotherString", [](Frame& f) { f.sword = std::string("art/sword.svg"); }, true},
        Change{"ARunMovedButLaidOutOnce", [](Frame& f) { f.run.text = "moved"; }, true},
        Change{"AQuadMoved", [](Frame& f) { f.At(0).quad[2].position.x = 11; }, false},
        Change{"AColourFaded", [](Frame& f) { f.At(0).quad[1].color.a = 0.5f; }, false},
        Change{"AnotherPicture", [](Frame& f) { f.sword = "art/shield.svg"; }, false},
        Change{"AnotherPartOfThePicture", [](Frame& f) { f.At(1).sourceRect.height = 100; }, false},
        Change{"ClipChanged", [](Frame& f) { f.At(1).clip.width = 200; }, false},
        Change{"ClipDropped", [](Frame& f) { f.At(1).clipped = false; }, false},
        Change{"ATextLaidOutAnew", [](Frame& f) { f.run.id = 8; }, false},
        Change{"TextAtAnotherSize", [](Frame& f) { f.At(2).pixelSize = 30; }, false},
        Change{"TextInAnotherFamily", [](Frame& f) { f.At(2).family = "DejaVu Serif"; }, false},
        Change{"SourceKindChanged", [](Frame& f) { f.At(0).source = DrawSource::Texture; f.At(0).texture = &f.sword; }, false},
        Change{"ACommandMore", [](Frame& f) { f.list.Add(); }, false},
        Change{"ACommandLess", [](Frame& f) { f.list.PopBack(); }, false},
        Change{"ClearColourChanged", [](Frame& f) { f.list.clearColor = Color(0.2f, 0.2f, 0.2f, 1); }, false},
        Change{"ScreenResized", [](Frame& f) { f.list.screenSize = {960, 540}; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
