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
constexpr float PanelHeight = 252;
constexpr glm::vec2 SmallButton{160, Style::MinTouch};

}  // namespace

CoachContent ResolveCoach(SceneRecords& records) {
    CoachContent content;
    // Optional: a content set without one has no guided game (Learn to play is not offered).
    content.deal = records.Optional<Data::GuidedDeal>(GuidedDealName);
    if (!content.deal) return content;
    for (const std::string& step : content.deal->StepNames())
        content.lessons[step] = records.Require<Data::Info>("lesson_" + step, "the guided game's lesson text");
    return content;
}

void BuildCoach(SceneBuild& build, const CoachContent& content) {
    // Above every screen and panel: while it shows, only the spot it opens takes a finger.
    Platform::Canvas& canvas = MakeScreen(build, "CoachScreen", 40);
    Platform::GameObject& root = canvas.GetGameObject();
    UICoach& coach = root.AddComponent<UICoach>();
    coach.canvas = &canvas;
    for (const char* name : {"DimBelow", "DimAbove", "DimLeft", "DimRight"}) {
        Platform::Image& dim = Platform::Ui::CreateImage(root, name, Platform::Color{0.17f, 0.14f, 0.13f, 0.62f});
        Platform::Ui::Place(*dim.Rect(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        coach.dims.emplace_back(&dim);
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

    Platform::Image& panel = Platform::Ui::CreateImage(root, "Panel", Platform::Color::White(), {492, PanelHeight},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    Platform::Ui::Place(*panel.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -Style::Margin},
                        {-2 * Style::Margin, PanelHeight});
    coach.panel = panel.Rect();
    Platform::TextLabel& text = Style::MakeLabel(panel.GetGameObject(), "Text", "", Style::BodySize, {400, 116},
                                                 Style::Ink, false, Platform::TextAlign::UpperLeft);
    text.SetWrap(true);
    // A long lesson shrinks to fit above the buttons, down to the caption size.
    Style::Fit(text);
    Platform::Ui::Place(*text.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-72, 116});
    coach.text = &text;
    Platform::Ui::ButtonParts skip = Style::MakeButton(panel.GetGameObject(), "SkipButton", "Skip", false, SmallButton);
    Platform::Ui::Place(*skip.background.Rect(), {0, 0}, {0, 0}, {0, 0}, {36, 28}, SmallButton);
    coach.skip = &skip.button;
    Platform::Ui::ButtonParts next = Style::MakeButton(panel.GetGameObject(), "NextButton", "Next", true, SmallButton);
    Platform::Ui::Place(*next.background.Rect(), {1, 0}, {1, 0}, {1, 0}, {-36, 28}, SmallButton);
    next.background.GetGameObject().SetActive(false);
    coach.next = &next.button;
    for (const auto& [step, info] : content.lessons) coach.lessons[step] = info;
}

}  // namespace Bagwright
