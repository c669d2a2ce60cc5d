/*
 * Builds the screens a player passes through during a turn: the starting card choice, the story
 * with its options and loot piles, the draw step, the hand-over to the next player and the bag
 * view. Each builder creates a canvas, adds the screen's component and stores the addresses of its
 * labels, images and buttons in it; the texts and pictures that depend on the game are filled in
 * later by those components. Most positions are measured down from the top edge and derived from
 * one another. At the end, four screens are stored for the game flow, and the bag view is linked
 * to the story screen by a button.
 */
#include "game/scene/story_screens_builder.h"

#include "game/flow/game_manager.h"
#include "game/data/info.h"
#include "game/scene/scene_style.h"
#include "game/scene/settings_builder.h"
#include "game/screens/story_pictures.h"
#include "game/screens/ui_active_player_number.h"
#include "game/screens/ui_draw_next_story_screen.h"
#include "game/screens/ui_fit_column.h"
#include "game/screens/ui_lerping_flipping_card.h"
#include "game/screens/ui_score_breakdown.h"
#include "game/screens/ui_score_total.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_start_turn.h"
#include "game/screens/ui_starting_card_screen.h"
#include "game/screens/ui_story_screen.h"
#include "game/screens/ui_view_bag_screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* SlotPicture = "art/story/pile_slot.svg";
constexpr const char* HighlightPicture = "art/story/option_selected.svg";
constexpr const char* PassPicture = "art/story/pass.svg";
constexpr const char* EndTurnPicture = "art/story/end_turn.svg";

// The story card is drawn 300 × 400; its text box is the parchment panel of the lower half.
constexpr glm::vec2 StoryArtSize{300, 400};
// In the 300 × 400 drawing the text runs from 204 to 204 + 166 = 370 and is 300 - 2 × 32 = 236
// wide. These numbers follow the artwork of the backgrounds and have to change with it.
constexpr float StoryTextTop = 204;
constexpr float StoryTextInset = 32;
constexpr float StoryTextHeight = 166;

// Creates an image that keeps its proportions; callers that stretch a panel turn that off again.
// Touches pass through unless asked for: the piles and card slots ask, because their buttons are
// tapped on this very image.
Platform::Image& Picture(Platform::GameObject& parent, std::string name, const std::string& picture, glm::vec2 size,
                         bool catchesTouches = false) {
    Platform::Image& image =
        Platform::Ui::CreateImage(parent, std::move(name), Platform::Color::White(), size,
                                  picture.empty() ? Platform::Sprite{} : Platform::Sprite::FromTexture(picture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

// Creates an empty label that starts at `largest` and may shrink to `smallest` when its text does
// not fit the box. It ignores touches, so a label lying on a button does not swallow the tap.
Platform::TextLabel& FittedLabel(Platform::GameObject& parent, std::string name, glm::vec2 box, float largest,
                                 float smallest, Platform::Color color = Style::Ink, bool bold = false,
                                 bool singleLine = false) {
    Platform::TextLabel& label = Style::MakeLabel(parent, std::move(name), "", largest, box, color, bold);
    label.SetRaycastTarget(false);
    return Style::Fit(label, smallest, singleLine);
}

// The story side of a card: its type's background with the type name over the picture and
// the story's text in the parchment panel; `scale` shrinks the 300 × 400 drawing.
struct StoryFace {
    // References to components owned by the game objects below the parent given to MakeStoryFace;
    // the struct must not be kept longer than those objects.
    Platform::Image& background;
    Platform::TextLabel& type;
    Platform::TextLabel& flavor;
};

// Draws the face in its parent from back to front: background, band, type, text. Every size and
// offset is multiplied by `scale`, but the font sizes are not; the labels rely on fitting to get
// into the smaller boxes. The story screen uses 0.9 and the flipping card 0.8.
StoryFace MakeStoryFace(Platform::GameObject& parent, float scale) {
    Platform::Image& background =
        Picture(parent, "StoryBackground", StoryBackgrounds{}.QuestBackground, StoryArtSize * scale);
    // The background is stretched to fill the parent, so the parent has to have the 3 to 4 shape
    // of the drawing.
    background.SetPreserveAspect(false);
    Platform::Ui::Fill(*background.Rect());
    // The type name reads on a parchment band over the picture.
    const glm::vec2 bandSize = glm::vec2(220, 56) * scale;
    Platform::Image& band = Picture(parent, "TypeBand", Style::PanelPicture, bandSize);
    band.SetPreserveAspect(false);
    Style::PlaceFromTop(*band.Rect(), 24 * scale, bandSize);
    // The label is inset by 8 units at each side and 4 above and below: the band covers 24 to 80
    // in the full-size drawing, the name 28 to 76.
    const glm::vec2 typeSize = bandSize - glm::vec2(16 * scale, 8 * scale);
    Platform::TextLabel& type =
        FittedLabel(parent, "StoryType", typeSize, Style::HeadingSize, Style::CaptionSize, Style::Ink, true, true);
    Style::PlaceFromTop(*type.Rect(), 28 * scale, typeSize);
    // At a scale of 0.9 this gives a box of 212.4 × 149.4 that starts 183.6 below the card's top
    // and ends at 333 of 360.
    const glm::vec2 text = glm::vec2(StoryArtSize.x - 2 * StoryTextInset, StoryTextHeight) * scale;
    Platform::TextLabel& flavor = FittedLabel(parent, "StoryText", text, Style::BodySize, Style::CaptionSize);
    Style::PlaceFromTop(*flavor.Rect(), StoryTextTop * scale, text);
    return {background, type, flavor};
}

// Works downwards, deriving each top from the one before, and registers each part with the fitting
// column as it is placed. Pass and the bag button hang from the bottom edge and stay out of the
// column.
Platform::Canvas& MakeStoryScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "StoryScreen", 1);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    UIStoryScreen& screen = root.AddComponent<UIStoryScreen>();
    // The type icons and backgrounds change with each story shown.
    Platform::AskTextures(ItemTypeIcons());
    Platform::AskTextures(screen.backgrounds.All());
    screen.metColor = Style::Good;
    screen.unmetColor = Style::BadText;
    // The card, the options, the hint and the piles form one column from the top; on a shorter
    // or narrower canvas it shrinks as a whole to stay clear of Pass and the bag button.
    UIFitColumn& column = root.AddComponent<UIFitColumn>();
    column.top = Style::Margin;
    // The 84 is the height of the Pass button below and of the bag button that BuildStoryScreens
    // adds; a taller button needs a larger value here, or the piles could reach into it.
    column.keepBelow = Style::Margin + 84 + Style::Step;
    column.sideMargin = Style::Step;
    // Takes the same rect, top and x that were just given to PlaceFromTop, so the two calls have
    // to agree. A part that is not registered would keep its place while the rest of the column
    // shrinks.
    auto inColumn = [&column](Platform::UiRect& rect, float top, float x = 0) {
        column.parts.push_back({&rect, top, x});
    };
    screen.layout = &column;

    // The story card.
    constexpr float cardScale = 0.9f;
    // At 0.9 the card is 270 × 360.
    Platform::UiRect& card = Platform::Ui::CreateElement(root, "StoryCard", StoryArtSize * cardScale);
    Style::PlaceFromTop(card, Style::Margin, StoryArtSize * cardScale);
    inColumn(card, Style::Margin);
    StoryFace face = MakeStoryFace(card.GetGameObject(), cardScale);
    screen.storyBackground = &face.background;
    screen.StoryType = &face.type;
    screen.StoryFlavorText = &face.flavor;

    // Whose turn it is, beside the card; it shrinks with the card on a narrow canvas.
    const glm::vec2 playerSize{108, 40};
    Platform::TextLabel& player = Style::MakeLabel(root, "ActivePlayer", "", Style::BodySize, playerSize,
                                                   Style::Parchment, true);
    player.SetRaycastTarget(false);
    // Half the card, half a step of gap, half the label: 135 + 54 = 189 units plus half a step
    // from the middle to the label's centre, which puts its left edge just beside the card.
    const float playerX = StoryArtSize.x * cardScale / 2 + Style::Step / 2 + playerSize.x / 2;
    Style::PlaceFromTop(*player.Rect(), Style::Margin, playerSize, playerX);
    inColumn(*player.Rect(), Style::Margin, playerX);
    player.GetGameObject().AddComponent<UIActivePlayerNumber>();

    // The options, side by side under the card: the icons of the types each counts and its
    // label in a row, what it counts in words, and whether the player meets it.
    const float optionsTop = Style::Margin + StoryArtSize.y * cardScale + Style::Step + 4;
    const glm::vec2 optionSize{228, 128};
    // The width left for text inside an option, with a step of padding at either side.
    const float inner = optionSize.x - 2 * Style::Step;
    // The same x the loop below gives the first holder, 114 units and a step left of the middle.
    // The two have to stay equal.
    screen.option1X = -(optionSize.x / 2 + Style::Step);
    // Pass 0 fills the fields of option 1 on the left, pass 1 those of option 2 on the right; each
    // conditional below picks the field by that index.
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (optionSize.x / 2 + Style::Step);
        Platform::UiRect& holder = Platform::Ui::CreateElement(root, i == 0 ? "Option1" : "Option2", optionSize);
        Style::PlaceFromTop(holder, optionsTop, optionSize, x);
        inColumn(holder, optionsTop, x);
        // Created before the button and so drawn behind it. It is larger by two steps in each
        // direction, and what sticks out shows as a rim around the chosen option.
        Platform::Image& selected =
            Picture(holder.GetGameObject(), "Selected", HighlightPicture, optionSize + glm::vec2(2 * Style::Step));
        selected.SetPreserveAspect(false);
        Platform::Ui::ButtonParts parts = Style::MakeButton(holder.GetGameObject(), "Button", "", false, optionSize);
        Platform::Ui::Fill(*parts.background.Rect());
        Platform::GameObject& face = parts.background.GetGameObject();
        // The icon for no type is a placeholder until a story is shown.
        Platform::Image& icon = Picture(face, "Icon", ItemTypeIcon(Constants::ItemType::None), {48, 48});
        (i == 0 ? screen.optionButton1Sprite : screen.optionButton2Sprite) = &icon;
        // With the main icon, an option can show three types. These two start hidden, so an option
        // that counts a single type shows no stray icons.
        for (const char* name : {"Icon2", "Icon3"}) {
            Platform::Image& more = Picture(face, name, ItemTypeIcon(Constants::ItemType::None), {32, 32});
            more.GetGameObject().SetActive(false);
            (i == 0 ? screen.optionButton1MoreIcons : screen.optionButton2MoreIcons).emplace_back(&more);
        }
        // The screen lays out the row: its icons and the label beside them.
        Platform::TextLabel& text = parts.label;
        // The button's label comes in the general button style; here it becomes the large text of
        // the icon row, held to one line and shrinking to body size at most.
        text.SetFontSize(Style::HeadingSize);
        text.SetAlignment(Platform::TextAlign::MiddleLeft);
        Style::Fit(text, Style::BodySize, true);
        Platform::TextLabel& words =
            FittedLabel(face, "Words", {inner, 40}, Style::CaptionSize + 2, Style::CaptionSize, Style::Ink);
        // The option's height of 128 is split into three: the icon row has the top 54 units, the
        // words run from 54 to 94, and the status, placed from the bottom, from 96 to 118.
        Platform::Ui::Place(*words.Rect(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -54}, {inner, 40});
        Platform::TextLabel& status =
            FittedLabel(face, "Status", {inner, 22}, Style::CaptionSize, Style::CaptionSize, Style::Good, true, true);
        Platform::Ui::Place(*status.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {inner, 22});
        (i == 0 ? screen.optionButton1Status : screen.optionButton2Status) = &status;
        (i == 0 ? screen.optionButton1Words : screen.optionButton2Words) = &words;
        // The button fields are lists, so the button is appended, not assigned.
        auto& buttons = i == 0 ? screen.optionButton1 : screen.optionButton2;
        buttons.emplace_back(&parts.button);
        (i == 0 ? screen.optionButton1Selected : screen.optionButton2Selected) = &selected;
        (i == 0 ? screen.optionButton1Text : screen.optionButton2Text) = &text;
        (i == 0 ? screen.button1Parent : screen.button2Parent) = &holder.GetGameObject();
    }

    // What to do next (or why there is nothing to do but pass), then the two piles.
    const float hintTop = optionsTop + optionSize.y + Style::Step;
    const glm::vec2 hintSize{492, 52};
    Platform::TextLabel& hint = FittedLabel(root, "Hint", hintSize, Style::BodySize, Style::CaptionSize, Style::Parchment);
    Style::PlaceFromTop(*hint.Rect(), hintTop, hintSize);
    inColumn(*hint.Rect(), hintTop);
    screen.hint = &hint;
    const float pileTop = hintTop + hintSize.y + Style::Step / 2;
    // Cards are 3 units by 4, and the unit comes from the screen component, so that slots and the
    // cards laid on them keep the same size if lootScale changes.
    const glm::vec2 pileSize = glm::vec2(3, 4) * screen.lootScale;
    // Left is added first, so index 0 is the left pile in lootButtons, lootSlots and, from the
    // loop below, lootNoRoom. The three lists have to keep this common order.
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (pileSize.x / 2 + Style::Step * 2);
        // This picture catches touches, as it is the graphic of the pile's button.
        Platform::Image& slot = Picture(root, i == 0 ? "LeftPile" : "RightPile", SlotPicture, pileSize, true);
        slot.SetPreserveAspect(false);
        Style::PlaceFromTop(*slot.Rect(), pileTop, pileSize, x);
        inColumn(*slot.Rect(), pileTop, x);
        Platform::Button& button = slot.GetGameObject().AddComponent<Platform::Button>();
        button.SetTargetGraphic(&slot);
        screen.lootButtons.emplace_back(&button);
        screen.lootSlots.emplace_back(&slot);
    }
    // Drawn over the piles' cards: a band across a card that has no room.
    const glm::vec2 bandSize{pileSize.x, 56};
    // A loop of its own, so that both bands are created after both slots. The x is the same as the
    // slot's, and the top centres the band: half of what the pile's height exceeds 56 by.
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (pileSize.x / 2 + Style::Step * 2);
        const float top = pileTop + (pileSize.y - bandSize.y) / 2;
        Platform::Image& band = Platform::Ui::CreateImage(root, i == 0 ? "LeftNoRoom" : "RightNoRoom",
                                                          Platform::Color{Style::Ink.r, Style::Ink.g, Style::Ink.b, 0.88f},
                                                          bandSize);
        // Neither the band nor its text takes touches, so a tap on a pile marked as having no room
        // still reaches the pile's button.
        band.SetRaycastTarget(false);
        Style::PlaceFromTop(*band.Rect(), top, bandSize, x);
        inColumn(*band.Rect(), top, x);
        Platform::TextLabel& words = Style::MakeLabel(band.GetGameObject(), "Text", UIStoryScreen::NoRoomText,
                                                      Style::BodySize, bandSize, Style::Parchment, true);
        words.SetRaycastTarget(false);
        Platform::Ui::Fill(*words.Rect());
        // Starts hidden; the screen gets the object itself in order to switch it on.
        band.GetGameObject().SetActive(false);
        screen.lootNoRoom.emplace_back(&band.GetGameObject());
    }
    // Can be set only now that the last row is placed. The width covers the widest row with its
    // highlight rims: two options of 228, two steps between them and one step outside each,
    // together 456 units and four steps.
    column.bottom = pileTop + pileSize.y;
    column.width = 2 * optionSize.x + 4 * Style::Step;

    Platform::Ui::ButtonParts pass = Style::MakeButton(root, "PassButton", "Pass", false, {240, 84});
    // Shifted 66 units to the left, so the button spans from 186 left of the middle to 54 right of
    // it and leaves the right corner to the bag button.
    Style::PlaceFromBottom(*pass.background.Rect(), Style::Margin, {240, 84}, -66);
    Platform::Image& passIcon = Picture(pass.background.GetGameObject(), "Icon", PassPicture, {56, 56});
    Platform::Ui::Place(*passIcon.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Style::Step * 1.5f, 0}, {56, 56});
    // The label fills the button less 72 units of width and is then moved 30 to the right: its box
    // starts 66 units from the left edge, clear of the icon, and ends 6 from the right.
    Platform::Ui::Place(*pass.label.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-72, 0});
    screen.passButton = &pass.button;
    screen.passBackground = &pass.background;
    // Both pictures are given to the screen, so it can make Pass look like the main button when
    // passing is the one thing left to do.
    screen.passPicture = Style::ButtonPicture;
    screen.passForcedPicture = Style::MainButtonPicture;
    return canvas;
}

// Creates the piles and End Turn before the card, both because the card is drawn over what it
// moves across and because the card's component needs the address of the End Turn button. The
// sizes are fixed here; this screen has no fitting column.
Platform::Canvas& MakeDrawScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "DrawNextStoryScreen", 1);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    UIDrawNextStoryScreen& screen = root.AddComponent<UIDrawNextStoryScreen>();

    Platform::TextLabel& title = FittedLabel(root, "Title", {492, 48}, Style::HeadingSize, Style::BodySize,
                                             Style::Parchment, true, true);
    Style::PlaceFromTop(*title.Rect(), Style::Margin, {492, 48});
    screen.screenTitle = &title;

    // The piles, under the card's resting place.
    const glm::vec2 pileSize = glm::vec2(3, 4) * screen.pileScale;
    // The resting card ends at 84 + 320 = 404, which leaves 36 units above the piles.
    const float pileTop = 440;
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (pileSize.x / 2 + Style::Step * 2);
        Platform::Image& slot = Picture(root, i == 0 ? "LeftPile" : "RightPile", SlotPicture, pileSize, true);
        slot.SetPreserveAspect(false);
        Style::PlaceFromTop(*slot.Rect(), pileTop, pileSize, x);
        Platform::Button& button = slot.GetGameObject().AddComponent<Platform::Button>();
        button.SetTargetGraphic(&slot);
        (i == 0 ? screen.leftLootButton : screen.rightLootButton) = &button;
        (i == 0 ? screen.leftSlot : screen.rightSlot) = &slot;
    }

    Platform::Ui::ButtonParts endTurn = Style::MakeButton(root, "EndTurnButton", "End Turn", true, {300, 84});
    Style::PlaceFromBottom(*endTurn.background.Rect(), Style::Margin, {300, 84});
    Platform::Image& endIcon = Picture(endTurn.background.GetGameObject(), "Icon", EndTurnPicture, {56, 56});
    Platform::Ui::Place(*endIcon.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Style::Step * 1.5f, 0}, {56, 56});
    // The same label offsets as on the Pass button, for an icon of the same size.
    Platform::Ui::Place(*endTurn.label.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-72, 0});
    screen.endTurnButton = &endTurn.button;

    // The card's resting place, and the card itself, drawn over the piles it glides to.
    const glm::vec2 cardSize = glm::vec2(3, 4) * 80.0f;
    // An empty element of 240 × 320 in exactly the card's starting place. The card moves away,
    // this one does not, so the card can find its way back through basePosition.
    Platform::UiRect& rest = Platform::Ui::CreateElement(root, "CardRest", cardSize);
    Style::PlaceFromTop(rest, 84, cardSize);
    // Fully transparent: it is the surface for the card's button, while the visible sides are the
    // children Back and Front.
    Platform::Image& cardImage =
        Platform::Ui::CreateImage(root, "FlippingCard", Platform::Color{1, 1, 1, 0}, cardSize);
    Style::PlaceFromTop(*cardImage.Rect(), 84, cardSize);
    Platform::GameObject& cardObject = cardImage.GetGameObject();
    Platform::Button& cardButton = cardObject.AddComponent<Platform::Button>();
    UILerpingFlippingCard& card = cardObject.AddComponent<UILerpingFlippingCard>();
    Platform::AskTextures(ItemTypeIcons());
    Platform::AskTextures(card.backgrounds.All());
    // The factor used for cardSize above. The two have to change together, or the faces no longer
    // match the size the component works with.
    card.cardScale = 80;
    card.cardButton = &cardButton;
    // The card and the screen share this one button, so a change to how either of them uses it
    // affects the other.
    card.endTurnButton = &endTurn.button;
    card.basePosition = &rest.GetGameObject();

    Platform::UiRect& back = Platform::Ui::CreateElement(cardObject, "Back", cardSize);
    Platform::Ui::Fill(back);
    // 240 / 300 gives a scale of 0.8, so the face fills the card exactly.
    StoryFace face = MakeStoryFace(back.GetGameObject(), cardSize.x / StoryArtSize.x);
    // The options' icons stand in the picture, under the type's band.
    const float iconSize = 48;
    for (int i = 0; i < 2; ++i) {
        Platform::Image& icon =
            Picture(back.GetGameObject(), i == 0 ? "LeftCondition" : "RightCondition", ItemTypeIcon(Constants::ItemType::None),
                    {iconSize, iconSize});
        // At a scale of 0.8 the type's band ends at 64 and the text begins at 163.2; icons from 84
        // to 132 lie between them, a step apart.
        Style::PlaceFromTop(*icon.Rect(), 84, {iconSize, iconSize}, (i == 0 ? -1.0f : 1.0f) * (iconSize / 2 + Style::Step / 2));
        (i == 0 ? card.leftCondition : card.rightCondition) = &icon;
    }
    card.background = &face.background;
    card.type = &face.type;
    card.flavor = &face.flavor;
    card.backCardParent = &back.GetGameObject();

    // Left empty here: the front is a container for the loot side, filled at run time. Being
    // created last, it lies over Back when both are active.
    Platform::UiRect& front = Platform::Ui::CreateElement(cardObject, "Front", cardSize);
    Platform::Ui::Fill(front);
    card.frontCardParent = &front.GetGameObject();
    screen.lerpingCard = &card;
    return canvas;
}

// The screen between two turns. Its sorting order of 5 puts it above the story and draw screens at
// 1. It has one layout with the portrait and one without, in which the name moves up.
Platform::Canvas& MakeHandOverScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "StartTurnScreen", 5);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    UIStartTurn& handOver = root.AddComponent<UIStartTurn>();

    Platform::TextLabel& player =
        Style::MakeLabel(root, "PlayerText", "", Style::TitleSize + 16, {492, 76}, Style::Gold, true);
    Style::PlaceFromTop(*player.Rect(), 120, {492, 76});
    handOver.playerText = &player;
    Platform::Image& frame = Picture(root, "PortraitFrame", Style::PanelPicture, {336, 336});
    frame.SetPreserveAspect(false);
    // The frame covers 232 to 568 and the portrait 256 to 544, which leaves a border of 24 units
    // on every side.
    Style::PlaceFromTop(*frame.Rect(), 232, {336, 336});
    // Handed over as an object, so the screen can hide the frame as a whole when there is no
    // portrait.
    handOver.portraitFrame = &frame.GetGameObject();
    Platform::Image& portrait = Picture(root, "SquireImage", "", {288, 288});
    Style::PlaceFromTop(*portrait.Rect(), 256, {288, 288});
    handOver.squireImage = &portrait;
    Platform::TextLabel& name =
        FittedLabel(root, "SquireName", {492, 40}, Style::HeadingSize, Style::BodySize, Style::Parchment, true, true);
    Style::PlaceFromTop(*name.Rect(), 592, {492, 40});
    handOver.squireName = &name;
    // Read after PlaceFromTop, since before it the label has no final position to remember.
    handOver.nameAt = name.Rect()->AnchoredPosition();
    // Just below the player's line, which starts at 120 and is 76 high; the value is negative
    // because positions count upwards from the top anchor. The two numbers repeat that line's
    // placement and have to follow it.
    handOver.nameAtWithoutPortrait = {handOver.nameAt.x, -(120 + 76 + Style::Margin)};

    Platform::Ui::ButtonParts start = Style::MakeButton(root, "StartTurnButton", "Start Turn", true);
    Style::PlaceFromBottom(*start.background.Rect(), 96, Style::WideButton);
    handOver.startTurn = &start.button;
    return canvas;
}

// Two tappable slots and a way back. The slots carry the empty pile picture, and the cards to
// choose from are left to UIStartingCardScreen.
Platform::Canvas& MakeStartingCardScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "StartingCardScreen", 1);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    Platform::TextLabel& title =
        Style::MakeLabel(root, "Title", "Take a card", Style::HeadingSize, {492, 48}, Style::Parchment, true);
    Style::PlaceFromTop(*title.Rect(), Style::Margin * 4, {492, 48});
    UIStartingCardScreen& screen = root.AddComponent<UIStartingCardScreen>();
    // The slot size follows the component's cardScale, so the component has to be added before
    // this point.
    const glm::vec2 size = glm::vec2(3, 4) * screen.cardScale;
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (size.x / 2 + Style::Step * 2);
        Platform::Image& slot = Picture(root, i == 0 ? "LeftCard" : "RightCard", SlotPicture, size, true);
        slot.SetPreserveAspect(false);
        Style::PlaceFromTop(*slot.Rect(), 240, size, x);
        Platform::Button& button = slot.GetGameObject().AddComponent<Platform::Button>();
        button.SetTargetGraphic(&slot);
        // Left first: the index in this list tells which of the two cards was taken.
        screen.cardButtons.emplace_back(&button);
    }
    Platform::Ui::ButtonParts back = Style::MakeButton(root, "BackButton", "Back");
    Style::PlaceFromBottom(*back.background.Rect(), 96, Style::WideButton);
    UIScreensManager* screens = &build.screens;
    back.button.Clicked().Add(*screens, &UIScreensManager::Back);
    return canvas;
}

// Has no backdrop, unlike the other screens here, so what lies behind it stays visible. The panels
// therefore keep to the top and bottom edges.
Platform::Canvas& MakeViewBagScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "ViewBagScreen", 1);
    Platform::GameObject& root = canvas.GetGameObject();
    UIViewBagScreen& screen = root.AddComponent<UIViewBagScreen>();
    // A band at the top; the rest stays open onto the tableau.
    Platform::Image& band = Picture(root, "Band", Style::PanelPicture, {516, 76});
    band.SetPreserveAspect(false);
    Style::PlaceFromTop(*band.Rect(), Style::Step, {516, 76});
    Platform::TextLabel& title = Style::MakeLabel(root, "Title", "Your bag", Style::HeadingSize, {468, 44},
                                                  Style::Ink, true);
    Style::PlaceFromTop(*title.Rect(), Style::Step + 16, {468, 44});
    // The order matters: the loop uses index 0 for the turn counter and 1 for the points, both for
    // these names and for the fields.
    const char* names[] = {"QuestTurnCount", "QuestPointCount"};
    for (int i = 0; i < 2; ++i) {
        Platform::Image& counter = Picture(root, names[i], Style::PanelPicture, {246, 60});
        counter.SetPreserveAspect(false);
        // Half the width of 246 plus half a step to each side of the middle, which leaves one step
        // between the counters.
        Style::PlaceFromTop(*counter.Rect(), 100, {246, 60}, (i == 0 ? -1.0f : 1.0f) * (123 + Style::Step / 2));
        Platform::TextLabel& text =
            FittedLabel(counter.GetGameObject(), "Text", {214, 44}, Style::BodySize, Style::CaptionSize, Style::Ink, false,
                        true);
        (i == 0 ? screen.QuestTurnCount : screen.QuestPointCount) = &counter.GetGameObject();
        (i == 0 ? screen.turnText : screen.pointText) = &text;
    }
    // What the bag is worth now: the running total and its parts, above the way back.
    constexpr glm::vec2 scoreSize{492, 128};
    Platform::Image& scorePanel = Picture(root, "Score", Style::PanelPicture, scoreSize);
    scorePanel.SetPreserveAspect(false);
    // Stacked on the Back button: the margin, the button's height and a step. It follows by itself
    // if the height of wide buttons changes.
    Style::PlaceFromBottom(*scorePanel.Rect(), Style::Margin + Style::WideButton.y + Style::Step, scoreSize);
    // The band and the score panel enclose the open area, and the screen gets both rects so it can
    // work out the space between them.
    screen.panelAbove = band.Rect();
    screen.panelBelow = scorePanel.Rect();
    Platform::TextLabel& caption = Style::MakeLabel(scorePanel.GetGameObject(), "Caption", "Score", Style::CaptionSize,
                                                    {160, 24}, Style::MutedOnParchment);
    Platform::Ui::Place(*caption.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Style::Margin, 30}, {160, 24});
    Platform::TextLabel& total = Style::MakeLabel(scorePanel.GetGameObject(), "Total", "0", 48, {160, 60}, Style::Ink, true);
    Platform::Ui::Place(*total.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Style::Margin, -10}, {160, 60});
    // The component sits on the label it serves, so no field of the bag screen refers to the
    // total; the same goes for the breakdown below.
    total.GetGameObject().AddComponent<UIScoreTotal>();
    Platform::TextLabel& parts = FittedLabel(scorePanel.GetGameObject(), "Breakdown", {268, 104}, Style::CaptionSize + 2,
                                             Style::CaptionSize);
    parts.SetAlignment(Platform::TextAlign::MiddleLeft);
    // Held to the right edge, while caption and total hold to the left. The columns take 268 + 160
    // = 428 of the panel's 492 units, and the margins and the gap share the other 64.
    Platform::Ui::Place(*parts.Rect(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Style::Margin, 0}, {268, 104});
    parts.GetGameObject().AddComponent<UIScoreBreakdown>();

    Platform::Ui::ButtonParts back = Style::MakeButton(root, "BackButton", "Back to the Story", true);
    Style::PlaceFromBottom(*back.background.Rect(), Style::Margin, Style::WideButton);
    back.button.Clicked().Add(build.screens, &UIScreensManager::Back);
    return canvas;
}

}  // namespace

// The help text is optional: if the record is not found, the pointer is null and the story screen
// is built without its help button.
StoryScreensContent ResolveStoryScreens(SceneRecords& records) {
    StoryScreensContent content;
    content.requirementsHelp = records.Optional<Data::Info>("info_requirements");
    return content;
}

// Builds the five screens and then adds to the story screen what reaches beyond it: the bag, help
// and settings buttons. These come last and so are drawn over the story's own parts. The bag
// canvas is not stored in build.game; the button made here is what opens it.
void BuildStoryScreens(SceneBuild& build, const StoryScreensContent& content) {
    build.game.startingCardScreen = &MakeStartingCardScreen(build);
    Platform::Canvas& story = MakeStoryScreen(build);
    build.game.storyScreen = &story;
    build.game.drawNextStoryScreen = &MakeDrawScreen(build);
    build.game.startTurnScreen = &MakeHandOverScreen(build);

    // The bag view is one step aside from the story: its button opens it, its back returns.
    Platform::Canvas& bag = MakeViewBagScreen(build);
    Platform::Ui::ButtonParts open =
        Style::MakeButton(story.GetGameObject(), "ViewBagButton", "Bag", false, {120, 84});
    // In the bottom right corner, with the same height and margin as Pass, so that the two form
    // one line below the fitting column.
    Platform::Ui::Place(*open.background.Rect(), {1, 0}, {1, 0}, {1, 0}, {-Style::Margin, Style::Margin}, {120, 84});
    // The canvas is held by a Ref and tested at the click, while the screens manager is captured
    // as a plain pointer and so has to outlive this button.
    Platform::Ref<Platform::Canvas> bagScreen(&bag);
    UIScreensManager* screens = &build.screens;
    open.button.Clicked().Add([screens, bagScreen] {
        if (Platform::Canvas* canvas = bagScreen.Get()) screens->ChangeScreen(*canvas);
    });
    if (content.requirementsHelp) {
        Platform::Button& help = AddHelpButton(story.GetGameObject(), *content.requirementsHelp);
        // Moved to the top left corner, the side of the card opposite the player's name.
        Platform::Ui::Place(*help.GetGameObject().GetComponent<Platform::UiRect>(), {0, 1}, {0, 1}, {0, 1},
                            {Style::Margin, -Style::Margin}, {Style::MinTouch, Style::MinTouch});
    }    // Most turns of a full table are passes, so the way to leave a game is here too: under the
    // player's name, beside the card.
    Platform::UiRect& settings = AddSettingsButton(build, story.GetGameObject(), true);
    // In the top right corner, below the player's label: the margin, that label's height of 40 and
    // a step. The 40 repeats playerSize in MakeStoryScreen and has to follow it.
    Platform::Ui::Place(settings, {1, 1}, {1, 1}, {1, 1}, {-Style::Margin, -Style::Margin - 40 - Style::Step},
                        {Style::MinTouch, Style::MinTouch});
}

}  // namespace Bagwright
