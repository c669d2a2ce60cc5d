/*
 * Gathers the records the guided game's coach needs and builds the coach's canvas. ResolveCoach
 * fills a CoachContent from the scene's records. BuildCoach then creates dims, blocks, outline,
 * marks, ring, arrows and text panel under one root, and hands each to the UICoach component on
 * that root. The pieces are made once, at zero or placeholder sizes and several of them inactive,
 * so positions and visibility have to be set later through the pointers UICoach holds.
 */
#include "game/scene/coach_builder.h"

#include "game/data/guided_deal.h"
#include "game/data/info.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_style.h"
#include "game/screens/ui_coach.h"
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

constexpr const char* RingPicture = "art/ui/coach_ring.svg";
constexpr const char* ArrowPicture = "art/ui/coach_arrow.svg";
constexpr const char* SideArrowPicture = "art/ui/coach_arrow_side.svg";
constexpr float PanelHeight = 252;
constexpr Platform::Color Dim{0.17f, 0.14f, 0.13f, 0.62f};
constexpr glm::vec2 SmallButton{160, Style::MinTouch};

}  // namespace

// Lessons are keyed without the record prefix: the record "lesson_nudge_tap" is stored under
// "nudge_tap". Steps and the coach's fixed lines share one map, so a step must not carry the name
// of a fixed line, or both would use the same entry.
CoachContent ResolveCoach(SceneRecords& records) {
    CoachContent content;
    // Optional: a content set without one has no guided game (Learn to play is not offered).
    content.deal = records.Optional<Data::GuidedDeal>(GuidedDealName);
    // Returning here leaves the lessons empty and skips the Require calls below, so a content set
    // without the deal need not supply any lesson text.
    if (!content.deal) return content;
    for (const std::string& step : content.deal->StepNames())
        content.lessons[step] = records.Require<Data::Info>("lesson_" + step, "the guided game's lesson text");
    // What the coach says to a press elsewhere, and the verdict at the end.
    for (const char* line : {"nudge_tap", "nudge_next", "nudge_drag", "nudge_off_ring", "verdict_hired", "verdict_short"})
        content.lessons[line] = records.Require<Data::Info>(std::string("lesson_") + line, "the guided game's coach");
    return content;
}

// Reads only the lessons from the content; the deal is not used here. UICoach receives pointers
// into the canvas built here, so each piece is stored in its field as soon as it is configured.
void BuildCoach(SceneBuild& build, const CoachContent& content) {
    // Above every screen and panel: while it shows, only the spot it opens takes a finger.
    Platform::Canvas& canvas = MakeScreen(build, "CoachScreen", 40);
    Platform::GameObject& root = canvas.GetGameObject();
    UICoach& coach = root.AddComponent<UICoach>();
    coach.canvas = &canvas;
    for (const char* name : {"DimBelow", "DimAbove", "DimLeft", "DimRight"}) {
        // The list keeps the order of the names: below, above, left, right. Unlike the ring and
        // arrows, these images do not have their raycast target switched off, since they are what
        // stops a press outside the open spot.
        Platform::Image& dim = Platform::Ui::CreateImage(root, name, Dim);
        // Anchors and pivot at the lower left let a strip be set by its corner and size in canvas
        // units. It has no area until then.
        Platform::Ui::Place(*dim.Rect(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        coach.dims.emplace_back(&dim);
    }
    // Over the held card's own buttons while it is to be dragged: they wait for the next step.
    for (int i = 0; i < 10; ++i) {
        Platform::Image& block = Platform::Ui::CreateImage(root, "Block" + std::to_string(i + 1), Dim);
        // The pivot is the centre here, so a block can be laid on a button by that button's middle
        // point.
        Platform::Ui::Place(*block.Rect(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        block.GetGameObject().SetActive(false);
        coach.blocks.emplace_back(&block);
    }
    // The card's place in the card's own shape: an ink line under a gold one along each edge.
    Platform::UiRect& outline = Platform::Ui::CreateElement(root, "Outline", {96, 128});
    Platform::Ui::Place(outline, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {96, 128});
    for (const auto& [width, colour] : {std::pair(10.0f, Style::Ink), std::pair(5.0f, Style::Gold)}) {
        // The first pass is 10 wide with inset 0; the second is 5 wide with inset (10 - 5) * 0.5 =
        // 2.5, which centres the gold on the ink and leaves 2.5 units of ink on either side.
        const float inset = (10.0f - width) * 0.5f;
        struct Edge {
            const char* name;
            glm::vec2 min, max, pivot, at, size;
        };
        // Each bar is anchored along a whole edge, so it follows the outline when that is resized
        // while its thickness stays fixed. Along the edge the size is relative to the outline: at
        // 96 wide, the gold top bar is 96 - 5 = 91 long.
        const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * inset, width}},
                              {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * inset, width}},
                              {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {inset, 0}, {width, -2 * inset}},
                              {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {-inset, 0}, {width, -2 * inset}}};
        for (const Edge& e : edges) {
            Platform::Image& bar = Platform::Ui::CreateImage(outline.GetGameObject(), e.name, colour);
            // The bars lie over the place the card belongs in and must not take the touch meant
            // for what is beneath them.
            bar.SetRaycastTarget(false);
            Platform::Ui::Place(*bar.Rect(), e.min, e.max, e.pivot, e.at, e.size);
        }
    }
    outline.GetGameObject().SetActive(false);
    coach.outline = &outline;
    // The scoring steps ring what they explain: each pair, each item, each piece of junk.
    for (int i = 0; i < 16; ++i) {
        Platform::Image& mark = Platform::Ui::CreateImage(root, "Mark" + std::to_string(i + 1), Platform::Color::White(),
                                                          {96, 96}, Platform::Sprite::FromTexture(RingPicture));
        mark.SetRaycastTarget(false);
        Platform::Ui::Place(*mark.Rect(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {96, 96});
        // The marks are a fixed pool of sixteen, inactive until needed; the single ring below is
        // left active.
        mark.GetGameObject().SetActive(false);
        coach.marks.emplace_back(&mark);
    }
    Platform::Image& ring = Platform::Ui::CreateImage(root, "Ring", Platform::Color::White(), {96, 96},
                                                      Platform::Sprite::FromTexture(RingPicture));
    ring.SetRaycastTarget(false);
    Platform::Ui::Place(*ring.Rect(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    coach.ring = &ring;
    Platform::Image& arrow = Platform::Ui::CreateImage(root, "Arrow", Platform::Color::White(), {48, 72},
                                                       Platform::Sprite::FromTexture(ArrowPicture));
    arrow.SetRaycastTarget(false);
    arrow.SetPreserveAspect(true);
    Platform::Ui::Place(*arrow.Rect(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {48, 72});
    coach.arrow = &arrow;
    Platform::Image& side = Platform::Ui::CreateImage(root, "SideArrow", Platform::Color::White(), {72, 48},
                                                      Platform::Sprite::FromTexture(SideArrowPicture));
    side.SetRaycastTarget(false);
    side.SetPreserveAspect(true);
    Platform::Ui::Place(*side.Rect(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {72, 48});
    // Of the two arrows only the sideways one starts inactive.
    side.GetGameObject().SetActive(false);
    coach.arrowSide = &side;

    Platform::Image& panel = Platform::Ui::CreateImage(root, "Panel", Platform::Color::White(), {492, PanelHeight},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    // Anchored to both top corners, the panel takes the screen's width less a margin on each side;
    // the 492 it was created with no longer counts.
    Platform::Ui::Place(*panel.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -Style::Margin},
                        {-2 * Style::Margin, PanelHeight});
    coach.panel = panel.Rect();
    Platform::TextLabel& text = Style::MakeLabel(panel.GetGameObject(), "Text", "", Style::BodySize, {400, 116},
                                                 Style::Ink, false, Platform::TextAlign::UpperLeft);
    text.SetWrap(true);
    // A long lesson shrinks to fit above the buttons, down to the caption size.
    Style::Fit(text);
    Platform::Ui::Place(*text.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -26}, {-72, 116});
    coach.text = &text;
    // Under the lesson, while a press went elsewhere: what the coach wants instead.
    Platform::TextLabel& nudge = Style::MakeLabel(panel.GetGameObject(), "Nudge", "", Style::BodySize, {400, 30},
                                                  Style::BadText, true, Platform::TextAlign::UpperLeft);
    nudge.SetWrap(true);
    // The lesson covers 26 to 142 units below the panel's top and the nudge 146 to 176. With the
    // buttons standing 24 above the foot, 252 - 176 - 24 = 52 units remain for their height.
    Platform::Ui::Place(*nudge.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -146}, {-72, 30});
    nudge.GetGameObject().SetActive(false);
    coach.nudge = &nudge;
    Platform::Ui::ButtonParts skip = Style::MakeButton(panel.GetGameObject(), "SkipButton", "Skip", false, SmallButton);
    Platform::Ui::Place(*skip.background.Rect(), {0, 0}, {0, 0}, {0, 0}, {36, 24}, SmallButton);
    coach.skip = &skip.button;
    Platform::Ui::ButtonParts next = Style::MakeButton(panel.GetGameObject(), "NextButton", "Next", true, SmallButton);
    Platform::Ui::Place(*next.background.Rect(), {1, 0}, {1, 0}, {1, 0}, {-36, 24}, SmallButton);
    // Next starts hidden while Skip is there from the start. Neither gets a click action here.
    next.background.GetGameObject().SetActive(false);
    coach.next = &next.button;
    // Only the pointers are copied, so the Info records have to outlive the coach.
    for (const auto& [step, info] : content.lessons) coach.lessons[step] = info;
}

}  // namespace Bagwright
