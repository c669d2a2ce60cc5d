/*
 * Sets up a complete game scene for each screen test and offers the layout checks those tests
 * share. The constructor first puts the process-wide state (screen size, random seed, preferences,
 * services, board wizard) in a known condition, then loads the content, resolves what the scene
 * needs from it, and registers and loads the scene. The checks walk the component tree under a
 * canvas and report through non-fatal expectations, so one call can list several faults. The
 * destructor resets the wizard and the screen size, which outlive the fixture.
 */
#include "game/scene/game_scene_fixture.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "game/content/check_content.h"
#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "game/screens/ui_fit_text.h"
#include "game/screens/ui_lerping_flipping_card.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "support/media.h"

namespace SceneTest {

GameSceneFixture::GameSceneFixture() {
    Platform::Screen::Set(540, 960, 160);
    // With a fixed seed, the draws a test sees repeat from run to run.
    Platform::Random::Seed(5);
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    Bagwright::BoardWizard::Reset();
    std::ostringstream errors;
    content = Bagwright::LoadContentOrReport(TestSupport::ContentFolder(), errors);
    // ADD_FAILURE is not fatal, so the test body still runs after this return, with no game scene
    // registered or loaded.
    if (!content) {
        ADD_FAILURE() << errors.str();
        return;
    }
    std::vector<std::string> missing;
    sceneContent = Bagwright::ResolveGameScene(*content, Bagwright::GameSceneNames{}, missing);
    // Each missing name is reported, and loading still goes ahead with what was resolved.
    for (const std::string& m : missing) ADD_FAILURE() << m;
    Bagwright::RegisterGameScene(Scene(), sceneContent);
    Scene().LoadNow(Bagwright::GameSceneName);
    robot.Step(2);
}

// This body runs before the members are destroyed, so the wizard is reset while the content and
// the scene still exist.
GameSceneFixture::~GameSceneFixture() {
    Bagwright::BoardWizard::Reset();
    Platform::Screen::Reset();
}

const Platform::Canvas* GameSceneFixture::CurrentScreen() const {
    const Bagwright::UIScreensManager* screens = Bagwright::UIScreensManager::Instance();
    return screens ? screens->CurrentScreen() : nullptr;
}

void GameSceneFixture::ExpectFingerSized(const Platform::Canvas& screen, const std::string& shot) {
    std::vector<Platform::Button*> buttons;
    screen.GetGameObject().GetComponentsInChildren(buttons);
    for (const Platform::Button* button : buttons) {
        const glm::vec2 size = button->GetGameObject().GetComponent<Platform::UiRect>()->Size();
        EXPECT_GE(size.x, 72) << shot << ": " << button->GetName();
        EXPECT_GE(size.y, 72) << shot << ": " << button->GetName();
    }
}

namespace {

// The search starts at the parent, so an object is not within itself. The list filter below
// depends on that: a scroll view stays unless another list encloses it.
bool Within(const Platform::GameObject& object, const Platform::GameObject& ancestor) {
    for (const Platform::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        if (&t->GetGameObject() == &ancestor) return true;
    return false;
}

}  // namespace

void GameSceneFixture::ExpectControlsFit(const Platform::Canvas& screen, const std::string& shot) {
    ExpectFingerSized(screen, shot);
    std::vector<const Platform::GameObject*> controls;
    std::vector<Platform::Control*> pressed;
    screen.GetGameObject().GetComponentsInChildren(pressed);
    // Those a finger can press now; a card in flight is looked at where it lands.
    for (const Platform::Control* c : pressed) {
        const auto* card = c->GetGameObject().GetComponent<Bagwright::UILerpingFlippingCard>();
        if (c->IsInteractable() && !(card && !card->Arrived())) controls.push_back(&c->GetGameObject());
    }
    std::vector<Platform::ScrollView*> lists;
    screen.GetGameObject().GetComponentsInChildren(lists);
    for (const Platform::ScrollView* l : lists) controls.push_back(&l->GetGameObject());
    // Rows scroll inside their list, which is checked in their place.
    std::erase_if(controls, [&](const Platform::GameObject* c) {
        return !c->ActiveInHierarchy() || std::any_of(lists.begin(), lists.end(), [&](const Platform::ScrollView* l) {
                   return Within(*c, l->GetGameObject());
               });
    });
    struct Box {
        const Platform::GameObject* object;
        glm::vec2 low, high;
    };
    std::vector<Box> boxes;
    const glm::vec2 edge(Platform::Screen::Width(), Platform::Screen::Height());
    constexpr float slack = 0.5f;
    for (const Platform::GameObject* c : controls) {
        const auto corners = c->GetComponent<Platform::UiRect>()->WorldCorners();
        // Opposite corners serve as the low and high ends. A box without positive width and height
        // is skipped and never stored, so it is not compared with others either.
        const Box box{c, glm::vec2(corners[0]), glm::vec2(corners[2])};
        if (box.high.x - box.low.x <= 0 || box.high.y - box.low.y <= 0) continue;
        EXPECT_TRUE(box.low.x >= -slack && box.low.y >= -slack && box.high.x <= edge.x + slack &&
                    box.high.y <= edge.y + slack)
            << shot << ": " << c->GetName() << " leaves the screen";
        // A box is stored only after this loop, so each pair is compared once.
        for (const Box& other : boxes) {
            if (Within(*c, *other.object) || Within(*other.object, *c)) continue;
            // A card laid on a pile rests centred on it, as the pile shows what lies there.
            if (glm::length((box.low + box.high) / 2.0f - (other.low + other.high) / 2.0f) <= 2) continue;
            // Separation on one axis is enough. With the slack, a box ending at x = 200.4 is still
            // clear of one starting at 200.
            const bool apart = box.high.x <= other.low.x + slack || box.low.x >= other.high.x - slack ||
                               box.high.y <= other.low.y + slack || box.low.y >= other.high.y - slack;
            EXPECT_TRUE(apart) << shot << ": " << c->GetName() << " overlaps " << other.object->GetName();
        }
        boxes.push_back(box);
    }
}

void GameSceneFixture::ExpectTextsFit(const Platform::Canvas& screen, const std::string& shot) {
    std::vector<Bagwright::UIFitText*> fitted;
    screen.GetGameObject().GetComponentsInChildren(fitted);
    for (const Bagwright::UIFitText* fit : fitted) {
        if (!fit->GetGameObject().ActiveInHierarchy()) continue;
        auto* label = fit->GetGameObject().GetComponent<Platform::TextLabel>();
        // A single-line text is judged by its width, any other by its height.
        const int axis = fit->singleLine ? 0 : 1;
        const float box = label->Rect()->Size()[axis];
        EXPECT_LE(label->PreferredSize()[axis], box + 1) << shot << ": " << label->Text();
        // One size larger would not fit, or the text is at its largest already.
        const float size = label->FontSize();
        if (size >= fit->largest) continue;
        // With a box of 100, a text measuring 98 now must exceed 100 one size up; 99 would mean it
        // was shrunk too far.
        label->SetFontSize(size + 1);
        EXPECT_GT(label->PreferredSize()[axis], box) << shot << ": " << label->Text() << " is smaller than it need be";
        // The label is live, so the fitted size goes back before later checks or pictures. A
        // failed EXPECT does not return, so this line is still reached.
        label->SetFontSize(size);
    }
}

void GameSceneFixture::SavePicture(const std::string& name) {
    const char* dir = std::getenv("PM_SHOTS_DIR");
    if (!dir) return;
    // The size is read at the time of the call, so a test that has set the screen to 540 × 1260
    // gets a picture of that shape.
    Platform::OffscreenRenderer renderer(Platform::Screen::Width(), Platform::Screen::Height(), media.Services());
    renderer.Render(Scene());
    renderer.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace SceneTest
