// What a card draws: the face of its own set over the whole card, and each item's picture over
// exactly the item's cells whatever the picture's pixel shape. A catalog of made-up sizes
// stands in for the images, so a non-square picture shows any squashing.
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/data/item.h"
#include "game/tableau/card_face.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_template.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_catalog.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemOrientation;
using Constants::Set;

// Answers size lookups from a map the test fills, so the sizes used here come from no image file.
// A name that was not entered gives nullopt, so a test has to enter each picture whose drawn size
// it checks.
class SizeCatalog final : public Platform::TextureCatalog {
public:
    // The transparent comparator lets find take the string_view as it is, without building a
    // std::string for the lookup.
    std::map<std::string, glm::ivec2, std::less<>> sizes;
    std::optional<glm::ivec2> Size(std::string_view name) override {
        auto it = sizes.find(name);
        if (it == sizes.end()) return std::nullopt;
        return it->second;
    }
};

// Swaps the made-up catalog in around the base fixture. It goes in before the base set-up, so
// whatever that builds already sees it, and comes out after the base tear-down. The catalog is a
// member of the fixture, so the previous one has to be put back before the fixture is destroyed,
// or the installed pointer would dangle.
class CardPicturesTest : public TableauFixture {
protected:
    void SetUp() override {
        previous = Platform::TextureCatalog::Installed();
        Platform::TextureCatalog::Install(&catalog);
        TableauFixture::SetUp();
    }
    void TearDown() override {
        TableauFixture::TearDown();
        Platform::TextureCatalog::Install(previous);
    }

    // A card of `set` holding the one item.
    const Data::Card& OneItemCard(const Data::Item& item, ItemOrientation turn, Set set = Set::BagwrightBase) {
        // The card keeps a plain pointer to its bag, so both are stored in the fixture for the
        // rest of the test. Holding them by unique_ptr keeps their addresses fixed when the
        // vectors grow, which matters because a test may call this more than once and the returned
        // reference has to stay good.
        Data::Bag::Fields bag;
        bag.Contents.emplace_back(item, Data::Cell{1, 1}, turn);
        bags.push_back(std::make_unique<Data::Bag>("bag", std::move(bag)));
        Data::Card::Fields card;
        card.Set = set;
        card.Bag = bags.back().get();
        cards.push_back(std::make_unique<Data::Card>("card", std::move(card)));
        return *cards.back();
    }

    // Both helpers drop z, so the depth a layer gives a card plays no part in the comparisons.
    static glm::vec2 Size2(const Platform::Bounds& b) { return {b.Size().x, b.Size().y}; }
    static glm::vec2 Centre2(const Platform::Bounds& b) { return {b.Center().x, b.Center().y}; }

    SizeCatalog catalog;
    std::vector<std::unique_ptr<Data::Bag>> bags;
    // Declared after the bags and therefore destroyed before them, so no card outlives the bag it
    // points to.
    std::vector<std::unique_ptr<Data::Card>> cards;

private:
    Platform::TextureCatalog* previous = nullptr;
};

// One case: the item's rectangle in cells before turning, the picture's size in pixels, and the
// size expected in world units after turning. A cell is one unit, so a 1 by 2 keg turned by ninety
// degrees is expected as 2 by 1.
struct ItemPicture {
    const char* name;
    Data::CellRect bounds;
    glm::ivec2 pixels;
    ItemOrientation turn;
    glm::vec2 drawn;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of its bytes.
void PrintTo(const ItemPicture& c, std::ostream* os) { *os << c.name; }

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ItemPictureTest : public CardPicturesTest, public ::testing::WithParamInterface<ItemPicture> {};

TEST_P(ItemPictureTest, ThePictureCoversExactlyTheItemsCells) {
    const ItemPicture& c = GetParam();
    catalog.sizes["art/items/thing.svg"] = c.pixels;
    Data::Item::Fields fields;
    fields.Type = Constants::ItemType::Valuable;
    fields.Bounds = {c.bounds};
    fields.Image = "art/items/thing.svg";
    const Data::Item item("thing", std::move(fields));

    Card* card = Session().Factory().CreateCard(OneItemCard(item, c.turn), false);
    ASSERT_NE(card, nullptr);
    Platform::GameObject* itemObject = card->GetGameObject().Find("card_items/thing_root/thing");
    ASSERT_NE(itemObject, nullptr);
    const auto* picture = itemObject->GetComponentInChildren<Platform::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    // The item has a single rectangle, so this one box spans all its cells and its centre is the
    // item's centre. With several rectangles the first box alone would not do.
    const auto* box = itemObject->GetComponent<Platform::BoxCollider2D>();
    ASSERT_NE(box, nullptr);

    // These are bounds in the world, so the item's turn is already in them and they compare
    // directly with the turned size.
    const glm::vec2 drawn = Size2(picture->GetBounds());
    EXPECT_NEAR(drawn.x, c.drawn.x, 1e-4f);
    EXPECT_NEAR(drawn.y, c.drawn.y, 1e-4f);
    // Size alone would also pass for a picture lying beside its item, so the centres are compared
    // too.
    const glm::vec2 centre = Centre2(picture->GetBounds()), cells = Centre2(box->GetBounds());
    EXPECT_NEAR(centre.x, cells.x, 1e-4f) << "the picture lies over the item's boxes";
    EXPECT_NEAR(centre.y, cells.y, 1e-4f);
}

// The 64 by 64 picture on a 2 by 1 item is the case that needs unequal scaling: 32 pixels to a
// unit across, 64 up. The others have 100 pixels to a cell both ways. The names become test names,
// so they must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ItemPictureTest,
                         ::testing::Values(ItemPicture{"OneCell", {0, 0, 1, 1}, {100, 100}, ItemOrientation::Zero, {1, 1}},
                                           ItemPicture{"TallKeg", {0, 0, 1, 2}, {100, 200}, ItemOrientation::Zero, {1, 2}},
                                           ItemPicture{"ThreeCellSword", {0, 0, 1, 3}, {100, 300}, ItemOrientation::Zero, {1, 3}},
                                           ItemPicture{"WideIngots", {0, 0, 2, 1}, {200, 100}, ItemOrientation::Zero, {2, 1}},
                                           ItemPicture{"SquarePictureOnAWideItem", {0, 0, 2, 1}, {64, 64}, ItemOrientation::Zero, {2, 1}},
                                           ItemPicture{"KegTurnedOnItsSide", {0, 0, 1, 2}, {100, 200}, ItemOrientation::Ninety, {2, 1}},
                                           ItemPicture{"BigSquare", {0, 0, 2, 2}, {200, 200}, ItemOrientation::OneEighty, {2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardPicturesTest, TheFaceOfTheCardsOwnSetCoversTheWholeCard) {
    const CardFacePictures faces;
    catalog.sizes[faces.bagwrightBase] = {300, 400};
    catalog.sizes[faces.glimmerfall] = {120, 120};  // a face of another shape still fills the card
    Data::Item::Fields fields;
    fields.Type = Constants::ItemType::Valuable;
    fields.Bounds = {{0, 0, 1, 1}};
    const Data::Item item("thing", std::move(fields));

    // Both faces must come out 3 by 4, so the size cannot tell one from the other; the texture
    // name does that. The 120 by 120 face gets there with 40 pixels to a unit across and 30 up.
    for (Set set : {Set::BagwrightBase, Set::Glimmerfall}) {
        const Data::Card& data = OneItemCard(item, ItemOrientation::Zero, set);
        Card* card = Session().Factory().CreateCard(data, false);
        ASSERT_NE(card, nullptr);
        const auto* face = card->GetGameObject().Find("background")->GetComponent<Platform::SpriteRenderer>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetSprite().texture, faces.Of(set)) << Platform::EnumName(set);
        const glm::vec2 drawn = Size2(face->GetBounds());
        EXPECT_NEAR(drawn.x, 3, 1e-4f) << Platform::EnumName(set);
        EXPECT_NEAR(drawn.y, 4, 1e-4f) << Platform::EnumName(set);

        Card* screen = Session().Factory().CreateUICard(data, false);
        ASSERT_NE(screen, nullptr);
        const auto* image = screen->GetGameObject().Find("background")->GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetSprite().texture, faces.Of(set)) << Platform::EnumName(set);
        EXPECT_EQ(image->GetSprite().PixelSize(), glm::vec2(catalog.sizes[faces.Of(set)])) << "the whole picture";
    }
}

TEST_F(CardPicturesTest, ALowLightOfAnyShapeCoversItsOneCell) {
    const CardTemplateSettings defaults;
    catalog.sizes[defaults.lowLightTexture] = {100, 40};
    Data::Item::Fields fields;
    fields.Type = Constants::ItemType::Junk;
    fields.Bounds = {{0, 0, 1, 1}};
    const Data::Item junk("junk", std::move(fields));

    Card* card = Session().Factory().CreateCard(OneItemCard(junk, ItemOrientation::Zero), false);
    ASSERT_NE(card, nullptr);
    // Cells count from zero along rows of three, so cell (1, 1) is 1 * 3 + 1 = 4. The 100 by 40
    // picture must still be drawn as one unit square.
    const auto* overlay = card->GetGameObject().Find("junk_lowlights/lowlight_4")->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Enabled()) << "the junk's anchor cell (1, 1) is marked";
    EXPECT_EQ(overlay->GetSprite().texture, defaults.lowLightTexture);
    const glm::vec2 drawn = Size2(overlay->GetBounds());
    EXPECT_NEAR(drawn.x, 1, 1e-4f);
    EXPECT_NEAR(drawn.y, 1, 1e-4f);
}

// Needs no scene, hence a plain TEST. It looks on disk below the source directory compiled in as
// PM_SOURCE_DIR, so the source tree has to be there when the test runs.
TEST(CardTemplatePicturesTest, EveryPictureTheTemplatesDrawIsShipped) {
    const std::vector<std::string> pictures = CardTemplatePictures();
    // Asserted before the loop, because an empty or shortened list would let the file checks pass
    // without looking at every picture.
    ASSERT_EQ(pictures.size(), 3u) << "both faces and the low-light";
    const std::filesystem::path content = std::filesystem::path(PM_SOURCE_DIR) / "content";
    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::is_regular_file(content / picture)) << picture;

    // With two names changed, the list must follow the settings passed in and keep the default for
    // the untouched face. The vectors compare in order: base face, Glimmerfall face, low-light.
    CardTemplateSettings moved;
    moved.faces.glimmerfall = "art/other/face.svg";
    moved.lowLightTexture = "art/other/dim.svg";
    EXPECT_EQ(CardTemplatePictures(moved),
              (std::vector<std::string>{moved.faces.bagwrightBase, "art/other/face.svg", "art/other/dim.svg"}));
}

}  // namespace
