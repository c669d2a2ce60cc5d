/*
 * Builds the records page, the squires and quests page, and the question asked before a reset, all
 * served by one UIRecordsScreen component on the first page's root. Building only lays out objects
 * and hands that component its labels, bars and marks; the values start empty and are filled in
 * later through those stored references. Buttons call back through Platform::Ref handles that are
 * tested before use. A reset takes two steps: the Reset button calls AskReset, and the question's
 * buttons then call KeepRecords or ConfirmReset on the same component.
 */
#include "game/scene/records_screen_builder.h"

#include <algorithm>

#include "game/data/asset_pref_key.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/records/player_records.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_style.h"
#include "game/scene/menu_layout.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_screens_builder.h"
#include "game/screens/ui_records_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// Panels span the canvas less its margins, so they fit the narrowest phone and fill a tablet.
constexpr float PanelWidth = Style::ContentWidth;
// Space kept free at both the left and the right of a panel's contents, which is why stretched
// widths below subtract it twice.
constexpr float Inset = 40;
// Rows start at 20 and may shrink to CaptionSize, 16, when a text is too long for its width.
constexpr float RowSize = Style::CaptionSize + 4;
constexpr glm::vec2 PageButton{Style::WideButton.x, 80};
// Top right, across from the back arrow.
constexpr glm::vec2 ResetSize{120, Style::MinTouch};

// A name on the left and its value on the right; returns the value.
Platform::TextLabel& Row(Platform::GameObject& panel, const std::string& name, const std::string& text, float top,
                         float height, float size, float nameWidth, bool boldName = true) {
    // The two labels are named after the same stem, so "BestScore" gives BestScoreName and
    // BestScoreValue; stems must differ within a panel for the rows to be told apart.
    Platform::TextLabel& label = Style::MakeLabel(panel, name + "Name", text, size, {nameWidth, height}, Style::Ink,
                                                  boldName, Platform::TextAlign::MiddleLeft);
    Style::Fit(label, Style::CaptionSize, true);
    Style::PlaceAt(*label.Rect(), {Inset, top}, {nameWidth, height});
    // The value takes the rest of the row, however wide the panel is.
    Platform::TextLabel& value =
        Style::MakeLabel(panel, name + "Value", "", size, {100, height}, Style::Ink, false,
                         Platform::TextAlign::MiddleRight);
    Style::Fit(value, Style::CaptionSize, true);
    // Anchored to both top corners, so the width is the panel's width plus a negative amount. With
    // a name 180 wide that is -(80 + 180 + 12) = -272: in a panel 492 wide the value gets 220 and
    // starts one Step to the right of the name. The 100 passed to MakeLabel is only a starting
    // width that this call replaces.
    Platform::Ui::Place(*value.Rect(), {0, 1}, {1, 1}, {1, 1}, {-Inset, -top},
                        {-(2 * Inset + nameWidth + Style::Step), height});
    return value;
}

// Lays out the chart's frame and makes one hidden bar and one hidden goal mark for each slot up
// front, so that showing a game needs no new objects. Bars, marks and scale are children of the
// area, so their positions are measured from its corners and not from the panel's.
void BuildChart(Stack& page, UIRecordsScreen& screen, float height) {
    Platform::GameObject& panel = page.Panel(Paths::Name(Paths::Records::Chart), height).GetGameObject();
    Platform::TextLabel& caption = Style::MakeLabel(panel, "ChartCaption", "", Style::CaptionSize,
                                                    {PanelWidth - 2 * Inset, 44}, Style::MutedOnParchment, false);
    caption.SetWrap(true);
    // The caption covers 28 to 72 below the panel's top, which leaves 8 free before the chart
    // starts at 80. Changing its height means changing chartTop as well.
    Platform::Ui::Place(*caption.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-2 * Inset, 44});
    screen.chartCaption = &caption;

    // The extra 36 on the left makes room for the scale: its labels end 8 left of the axis and are
    // 40 wide, so they reach from 28 to 68 inside the panel while the area starts at 76.
    constexpr float left = Inset + 36, chartTop = 80, foot = 32;
    // For a panel 240 high this leaves 240 - 80 - 32 = 128 for the bars.
    const float chartHeight = height - chartTop - foot;
    Platform::UiRect& area = Platform::Ui::CreateElement(panel, "Chart", {100, chartHeight});
    Platform::Ui::Place(area, {0, 1}, {1, 1}, {0, 1}, {left, -chartTop}, {-(left + Inset), chartHeight});
    screen.chart = &area;
    // The axis: ink along the foot and up the side, the scale's top written beside it.
    Platform::Image& base = Platform::Ui::CreateImage(area.GetGameObject(), "Foot", Style::Ink, {100, 3});
    Platform::Ui::Place(*base.Rect(), {0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 3});
    Platform::Image& side = Platform::Ui::CreateImage(area.GetGameObject(), "Side", Style::Ink, {3, chartHeight});
    // The pivot on the right edge puts the line just outside the area, so it takes no width from
    // the first bar.
    Platform::Ui::Place(*side.Rect(), {0, 0}, {0, 1}, {1, 0}, {0, 0}, {3, 0});
    Platform::TextLabel& scaleTop = Style::MakeLabel(area.GetGameObject(), "ScaleTop", "", Style::CaptionSize,
                                                     {40, 24}, Style::MutedOnParchment, false,
                                                     Platform::TextAlign::MiddleRight);
    // Centred on the area's top edge, so the number stands level with the height it names.
    Platform::Ui::Place(*scaleTop.Rect(), {0, 1}, {0, 1}, {1, 0.5f}, {-8, 0}, {40, 24});
    Platform::TextLabel& zero = Style::MakeLabel(area.GetGameObject(), "ScaleZero", "0", Style::CaptionSize,
                                                 {40, 24}, Style::MutedOnParchment, false,
                                                 Platform::TextAlign::MiddleRight);
    Platform::Ui::Place(*zero.Rect(), {0, 0}, {0, 0}, {1, 0.5f}, {-8, 0}, {40, 24});
    screen.chartTop = &scaleTop;

    // Each game has a twentieth of the width: its bar with a gap either side, its goal across it all.
    const float share = 1.0f / float(Records::ChartLength);
    // Slot i runs from share * i to share * (i + 1) of the width, and the same i is used in both
    // bars and goalMarks, so the two lists must stay the same length and in the same order.
    for (size_t i = 0; i < Records::ChartLength; ++i) {
        const float from = share * float(i), to = share * float(i + 1);
        Platform::Image& bar =
            Platform::Ui::CreateImage(area.GetGameObject(), "Bar" + std::to_string(i), Style::Good, {10, 0});
        // The anchors span the slot and the -6 takes 3 off each side. The height is 0 until a
        // value is set, and the pivot at the bottom makes a bar grow upwards from its foot.
        Platform::Ui::Place(*bar.Rect(), {from, 0}, {to, 0}, {0.5f, 0}, {0, 3}, {-6, 0});
        bar.GetGameObject().SetActive(false);
        screen.bars.emplace_back(&bar);
        Platform::Image& mark =
            Platform::Ui::CreateImage(area.GetGameObject(), "Goal" + std::to_string(i), Style::GoldDeep, {10, 4});
        // No width is taken off here, so the marks of neighbouring slots meet and equal goals read
        // as one line.
        Platform::Ui::Place(*mark.Rect(), {from, 0}, {to, 0}, {0.5f, 0}, {0, 0}, {0, 4});
        mark.GetGameObject().SetActive(false);
        screen.goalMarks.emplace_back(&mark);
    }
    // Both colours are handed to the screen because a bar's colour depends on the game it shows,
    // which is not known while building.
    screen.reachedColor = Style::Good;
    screen.missedColor = Style::LeatherLight;
}

// Takes a Ref and not a plain reference because the button callbacks outlive this call and may run
// after the screen component is gone; an empty Ref makes them do nothing.
Platform::Canvas& BuildResetQuestion(SceneBuild& build, const Platform::Ref<UIRecordsScreen>& screen) {
    MenuLayout menu(build, Paths::Name(Paths::ResetQuestion::Screen), 22, Style::PanelPicture);
    menu.Title("Reset records?", Style::QuestionTop);
    Stack& body = menu.Body();
    body.Gap(2).Text("Text",
                     "Every count, score and streak on the Records screen goes back to nothing. Medals, "
                     "achievements, unlocks and a saved game stay as they are.",
                     Style::BodySize, 4);
    body.Gap(4).Button(Paths::Name(Paths::ResetQuestion::Keep), "Keep them", true).button.Clicked().Add([screen] {
        if (UIRecordsScreen* s = screen.Get()) s->KeepRecords();
    });
    body.Gap(2).Button(Paths::Name(Paths::ResetQuestion::Reset), "Reset records").button.Clicked().Add([screen] {
        if (UIRecordsScreen* s = screen.Get()) s->ConfirmReset();
    });
    return menu.Canvas();
}

// Adds a second canvas whose rows are filled by the component on the first page. Each row is
// stored as a key with its value label, so a record is matched to its row by key and not by
// position.
Platform::Canvas& BuildDetailsPage(SceneBuild& build, UIRecordsScreen& screen, const SetupScreensContent& content) {
    MenuLayout menu(build, Paths::Name(Paths::RecordsDetails::Screen));
    menu.Heading("Squires and quests");
    std::vector<const Data::Squire*> squires;
    // Without a content set the list stays empty, and the page still gets its heading and the
    // quest rows.
    if (build.content.content) squires = build.content.content->All<Data::Squire>();
    // Rows of a size that the shortest screen (a 3:4 tablet, 831 high) holds as well.
    constexpr float rowHeight = 26, headings = 2 * 40 + 16 + 32 + 44;
    const size_t rows = squires.size() + content.quests.size();
    // The fixed part is 172: 32 above, two headings of 40, 16 between the lists and 44 below. With
    // 5 squires and 10 quests the panel is 172 + 15 * 26 = 562 high and the last row ends at 518,
    // 44 from the foot. The spacing steps below must add up to the same sum.
    Platform::GameObject& panel =
        menu.Body().Gap(1).Panel(Paths::Name(Paths::RecordsDetails::Rows), headings + rowHeight * float(rows)).GetGameObject();
    float y = 32;
    // Captures y by reference and moves it on, so headings and rows have to be made in the order
    // they appear from top to bottom.
    auto heading = [&](const char* name, const char* text) {
        Platform::TextLabel& label = Style::MakeLabel(panel, name, text, Style::BodySize - 2, {PanelWidth - 2 * Inset, 40},
                                                      Style::Leather, true, Platform::TextAlign::MiddleLeft);
        Style::Fit(label, Style::CaptionSize, true);
        Platform::Ui::Place(*label.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * Inset, 40});
        y += 40;
    };
    heading("SquiresHeading", "Best score by first squire");
    for (const Data::Squire* squire : squires) {
        const std::string key = Data::AssetPrefKey("", squire->GetName());
        screen.squireRows.push_back(
            {key, &Row(panel, "Squire_" + key, squire->Name(), y, rowHeight, RowSize, 200, false)});
        y += rowHeight;
    }
    y += 16;
    heading("QuestsHeading", "Quests: medal · best · tries");
    for (const Data::Quest* quest : content.quests) {
        // An empty entry gets no row but was counted in the panel's height, so each one leaves 26
        // more free at the foot.
        if (!quest) continue;
        const std::string key = Data::AssetPrefKey("", quest->GetName());
        screen.questRows.push_back(
            {key, &Row(panel, "Quest_" + key, quest->DisplayName(), y, rowHeight, RowSize, 200, false)});
        y += rowHeight;
    }
    return menu.Canvas();
}

}  // namespace

// The component is added before anything else is laid out because every later step stores its
// labels there or captures a Ref to it.
Platform::Canvas& BuildRecordsScreens(SceneBuild& build, const SetupScreensContent& content) {
    MenuLayout menu(build, Paths::Name(Paths::Records::Screen));
    menu.Heading("Records", ResetSize.x);
    Platform::GameObject& root = menu.Root();
    Stack& page = menu.Body();
    UIRecordsScreen& screen = root.AddComponent<UIRecordsScreen>();
    const Platform::Ref<UIRecordsScreen> self(&screen);

    constexpr float rowHeight = 30, padding = 28;
    // The value labels go into modeValues in this order, so a new or moved name changes what each
    // index there means.
    const char* names[] = {"Solo games", "2 players", "3 players", "4 players", "Campaign"};
    // The 8 counts the five names above and the three rows after the loop: 8 * 30 + 2 * 28 = 296.
    // A further row needs a higher count here or it runs into the bottom padding.
    constexpr float summaryHeight = 8 * rowHeight + 2 * padding;
    Platform::GameObject& summary = page.Gap(1).Panel(Paths::Name(Paths::Records::Summary), summaryHeight).GetGameObject();
    float y = padding;
    for (const char* name : names) {
        std::string object(name);
        // Object names carry no spaces: "2 players" becomes 2players, and Row then makes
        // 2playersName and 2playersValue of it.
        object.erase(std::remove(object.begin(), object.end(), ' '), object.end());
        screen.modeValues.emplace_back(&Row(summary, object, name, y, rowHeight, RowSize, 180));
        y += rowHeight;
    }
    // After five names y is 28 + 150 = 178, so these rows start at 178, 208 and 238 and the last
    // ends 28 above the panel's foot.
    screen.bestScore = &Row(summary, "BestScore", "Best score", y, rowHeight, RowSize, 180);
    screen.averageScore = &Row(summary, "AverageScore", "Average score", y + rowHeight, rowHeight, RowSize, 180);
    screen.streak = &Row(summary, "Streak", "Winning streak", y + 2 * rowHeight, rowHeight, RowSize, 180);

    // Sized for the shortest screen, a 3:4 tablet (831 high): the chart, a line for a message,
    // then the button to the second page.
    constexpr float chartHeight = 240;
    BuildChart(page.Gap(1), screen, chartHeight);

    // Two wrapped lines of caption type: 2 * 16 * 1.5 = 48. The room is reserved even while the
    // message is empty, so a message appearing moves nothing.
    constexpr float messageHeight = Style::TextHeight(Style::CaptionSize, 2);
    Platform::TextLabel& message = Style::MakeLabel(root, Paths::Name(Paths::Records::Message), "", Style::CaptionSize,
                                                    {PanelWidth, messageHeight}, Style::Parchment, false);
    message.SetWrap(true);
    page.Gap(1.0f / 3).Across(*message.Rect(), messageHeight);
    screen.message = &message;

    // Built before the button that leads to it, since the button's callback needs a Ref to the
    // finished canvas.
    Platform::Canvas& details = BuildDetailsPage(build, screen, content);
    Platform::Ui::ButtonParts more = menu.FootButton(Paths::Name(Paths::Records::Details), "Squires and quests", false, PageButton);
    Platform::Ref<UIScreensManager> screens(&build.screens);
    Platform::Ref<Platform::Canvas> detailsRef(&details);
    more.button.Clicked().Add([screens, detailsRef] {
        UIScreensManager* s = screens.Get();
        if (s && detailsRef) s->ChangeScreen(*detailsRef.Get());
    });
    // Top right, across from the back arrow: out of the way of a finger on its way to the page.
    Platform::Ui::ButtonParts reset = Style::MakeButton(root, Paths::Name(Paths::Records::Reset), "Reset", false, ResetSize);
    // Anchored to the canvas's top right corner and made on the root, outside the page's stack, so
    // it takes no height from the panels.
    Platform::Ui::Place(*reset.background.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Style::Margin, -Style::Margin}, ResetSize);
    reset.button.Clicked().Add([self] {
        if (UIRecordsScreen* s = self.Get()) s->AskReset();
    });
    // The question is made last but has to be set before AskReset can have a panel to show; it
    // shares the Ref that the Reset button uses.
    screen.resetQuestion = &BuildResetQuestion(build, self);
    return menu.Canvas();
}

}  // namespace Bagwright
