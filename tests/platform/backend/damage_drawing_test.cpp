// Drawing again only where a frame changed: over the frame on screen, the damaged part drawn
// anew must leave exactly the pixels of the new frame drawn whole, whatever moved or went.
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/render/draw_list_renderer.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_list_snapshot.h"
#include "support/media.h"

namespace {

using namespace Platform;

// Checks partial redrawing by comparing two small software-rendered surfaces pixel for pixel. One
// surface shows the old frame and then redraws only the damage that the snapshot reports; the
// other draws the new frame whole. The snapshot has to take the old frame before it is asked for
// damage against the new one, since it compares with what it last took.
constexpr int kWidth = 64, kHeight = 48;

// Turns each corner about the rectangle's centre, by radians, so the centre stays put. The default
// marker's corner (8, 8) lies (-5, -5) from its centre (13, 13); a turn of 0.6 moves it to about
// (11.7, 6.05), outside the unturned rectangle.
void Quad(DrawList& list, Rect r, Color c, float turn = 0) {
    DrawCommand& q = list.Add();
    const glm::vec2 centre = r.Center();
    const glm::vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = corners[i] - centre;
        const glm::vec2 turned{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
        q.quad[size_t(i)] = DrawVertex{centre + turned, {0, 0}, c};
    }
}

// A backdrop, a panel clipped to a band and a marker over them.
struct Scene {
    Rect marker{8, 8, 10, 10};
    float markerTurn = 0;
    // Half transparent, so its pixels depend on what lies below: redrawing it over its old self
    // without the backdrop would give a different colour.
    Color panel = Color(0.2f, 0.6f, 0.3f, 0.5f);
    Rect band{0, 10, 64, 20};
    bool withMarker = true;

    DrawList List() const {
        DrawList list;
        list.screenSize = {kWidth, kHeight};
        Quad(list, {0, 0, kWidth, kHeight}, Color(0.5f, 0.3f, 0.1f, 1));
        Quad(list, {4, 4, 40, 36}, panel);
        // Index 1 is the panel because the backdrop was added first; keep these lines in step with
        // the order of the Quad calls.
        const_cast<DrawCommand&>(list[1]).clipped = true;
        const_cast<DrawCommand&>(list[1]).clip = band;
        if (withMarker) Quad(list, marker, Color(1, 0.8f, 0.2f, 1), markerTurn);
        return list;
    }
};

class Target {
public:
    // A failed surface leaves the renderer null, and a null renderer leaves the drawer null, so
    // Ready covers both failures. The surface is declared before the renderer because members
    // initialise in that order.
    Target()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer) {
            drawer = std::make_unique<DrawListRenderer>(renderer, TestSupport::LoadedMedia().Images(),
                                                        TestSupport::LoadedMedia().Text());
        }
    }
    ~Target() {
        // Taken down in reverse: the drawer uses the renderer, and the renderer draws into the
        // surface.
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Ready() const { return drawer != nullptr; }
    void Whole(const DrawList& list) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer->Draw(list);
        // SDL may queue drawing commands, so they are flushed before Pixels reads the surface's
        // memory directly.
        SDL_RenderFlush(renderer);
    }
    // Does not clear first: whatever lies outside the damage must survive from the frame before.
    void Part(const DrawList& list, const Rect& damage) {
        drawer->Draw(list, &damage);
        SDL_RenderFlush(renderer);
    }
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out(size_t(kWidth * kHeight));
        // Copied row by row because a surface's pitch may be wider than its 64 * 4 bytes of
        // pixels.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&out[size_t(y * kWidth)], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                        size_t(kWidth) * 4);
        return out;
    }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<DrawListRenderer> drawer;
};

struct Change {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::function<void(Scene&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class DamageDrawingTest : public ::testing::TestWithParam<Change> {};

TEST_P(DamageDrawingTest, TheDamagedPartDrawnAgainGivesTheWholeNewFrame) {
    Scene shown, next;
    GetParam().apply(next);
    Target kept, fresh;
    ASSERT_TRUE(kept.Ready() && fresh.Ready());
    DrawListSnapshot snapshot;
    const DrawList before = shown.List(), after = next.List();
    kept.Whole(before);
    snapshot.Take(before);
    const Rect damage = snapshot.Damage(after);
    EXPECT_FALSE(damage.IsEmpty());
    // Without this bound, reporting the whole 64 by 48 frame as damage would pass the pixel
    // comparison every time.
    EXPECT_LT(damage.width * damage.height, float(kWidth * kHeight)) << "only part of the frame is drawn again";
    kept.Part(after, damage);
    fresh.Whole(after);
    EXPECT_EQ(kept.Pixels(), fresh.Pixels());
}

// Each change also uncovers something old. The moved marker goes from x 8 to 25.5, so both places
// need redrawing, and its new edges fall mid-pixel; the narrowed clip must give rows 18 to 30 back
// to the backdrop.
INSTANTIATE_TEST_SUITE_P(
    Changes, DamageDrawingTest,
    ::testing::Values(Change{"TheMarkerMoved", [](Scene& s) { s.marker.x += 17.5f; }},
                      Change{"TheMarkerTurned", [](Scene& s) { s.markerTurn = 0.6f; }},
                      Change{"TheMarkerWent", [](Scene& s) { s.withMarker = false; }},
                      Change{"ThePanelFaded", [](Scene& s) { s.panel.a = 0.2f; }},
                      Change{"ThePanelsClipNarrowed", [](Scene& s) { s.band.height = 8; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageDrawingTest, AnUnchangedFrameHasNoDamageAndANewScreenIsDamagedWhole) {
    const DrawList frame = Scene{}.List();
    DrawListSnapshot snapshot;
    EXPECT_EQ(snapshot.Damage(frame), (Rect{0, 0, kWidth, kHeight})) << "nothing taken yet";
    snapshot.Take(frame);
    EXPECT_TRUE(snapshot.Damage(frame).IsEmpty());
    DrawList resized = Scene{}.List();
    // Swapping the sides keeps the area at 3072, so only a comparison of the dimensions themselves
    // notices the change.
    resized.screenSize = {kHeight, kWidth};
    EXPECT_EQ(snapshot.Damage(resized), (Rect{0, 0, kHeight, kWidth}));
}

}  // namespace
