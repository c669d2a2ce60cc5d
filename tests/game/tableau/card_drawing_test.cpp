// A card drawn with the shipped pictures, as a player sees it: the face of its own set, never
// the missing-picture colour.
#include <ostream>

#include <gtest/gtest.h>

#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/media.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;

// The expected colour is written out in the table instead of being read from the picture, so a
// wrong or missing picture cannot supply its own expectation.
struct FaceCase {
    const char* name;
    Constants::Set set;
    Platform::Color fill;
};

// The test library finds this overload by the argument's type and prints the name in place of the
// raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class CardDrawingTest : public TableauFixture, public ::testing::WithParamInterface<FaceCase> {
protected:
    // The screen's settings are static, so a size set during one test would otherwise carry over
    // into the next.
    void TearDown() override {
        TableauFixture::TearDown();
        Platform::Screen::Reset();
    }
    // Held by the fixture because the backend draws with its services; the backend is local to the
    // test and goes first.
    TestSupport::MediaScope media;
};

TEST_P(CardDrawingTest, AnEmptyCellShowsTheFaceOfTheCardsSet) {
    const FaceCase& c = GetParam();
    // A bag without items leaves the face bare. The record's fields take the bag's address, so the
    // bag is declared first and outlives the record.
    const Data::Bag bag("empty", {});
    Data::Card::Fields fields;
    fields.Set = c.set;
    fields.Bag = &bag;
    const Data::Card data("card", std::move(fields));
    Card* card = Session().Factory().CreateCard(data, false);
    ASSERT_NE(card, nullptr);

    // One card-sized view, a hundred pixels to a cell.
    Platform::HeadlessSettings settings;
    settings.width = 300;
    settings.height = 400;
    Platform::HeadlessBackend backend(media.Services(), settings);
    Platform::GameObject& eye = Session().Scene().CreateObject("camera");
    const glm::vec3 centre = card->GetTransform().Position();
    eye.GetTransform().SetPosition({centre.x, centre.y, -10});
    // The orthographic size is half the view's height, so 4 units fill the 400 pixels and 3 units
    // the 300. Centred on the card, the view fits its 3 by 4 cells exactly.
    eye.AddComponent<Platform::Camera>().SetOrthographicSize(2);
    backend.Draw(Session().Scene());

    // The centre of each corner cell, clear of the face's grid lines and its border.
    for (glm::ivec2 at : {glm::ivec2(50, 50), glm::ivec2(250, 50), glm::ivec2(250, 350)}) {
        // At a hundred pixels to a cell, 50 and 250 are the middles of the first and third
        // columns, and 350 that of the fourth row.
        const Platform::Color drawn = backend.Renderer()->PixelAt(at.x, at.y);
        // The tolerance of 0.03 is about 7 steps of 255 in a channel, enough for rounding but far
        // less than the gap between the two faces.
        EXPECT_NEAR(drawn.r, c.fill.r, 0.03f) << at.x << ", " << at.y;
        EXPECT_NEAR(drawn.g, c.fill.g, 0.03f) << at.x << ", " << at.y;
        EXPECT_NEAR(drawn.b, c.fill.b, 0.03f) << at.x << ", " << at.y;
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sets, CardDrawingTest,
                         ::testing::Values(FaceCase{"BagwrightBase", Constants::Set::BagwrightBase,
                                                    Platform::Color::FromBytes(0xb0, 0x7a, 0x45)},
                                           FaceCase{"Glimmerfall", Constants::Set::Glimmerfall,
                                                    Platform::Color::FromBytes(0x3b, 0x47, 0x74)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
