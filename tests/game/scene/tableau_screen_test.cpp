// The tableau as a finger meets it: dragging the card being placed, turning and layering it with
// the panel's buttons, the legal spots shown while it is held, confirming, unlocking and
// confirming again, ending the turn; panning the table and zooming with the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/deck.h"
#include "game/data/info.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_card_placement.h"
#include "game/screens/ui_hints_tip.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/keep_upright.h"
#include "game/tableau/placement_rule.h"
#include "game/tableau/placement_hints.h"
#include "game/tableau/selection_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/input/input_collector.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::Card;
using Bagwright::GameState;
using SceneTest::GameSceneFixture;

class TableauScreenTest : public GameSceneFixture {
protected:
    // Until the setup and story screens reach the tableau by themselves, the game is set up as
    // they would set it up; from the tableau on, everything is done by the finger.
    void StartGame(const Bagwright::Data::Squire* squire = nullptr) {
        Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
        wizard.SelectOrdinaryGame(1);
        wizard.SelectDecks(Bagwright::BoardWizard::DeckSelection::Bagwright, {sceneContent.baseDeck});
        Game().SetState(GameState::SquireSelect);
        robot.Step();
        Bagwright::Data::Player* player = Bagwright::TurnManager::Instance()->ActivePlayer();
        ASSERT_NE(player, nullptr);
        player->Squires.emplace_back(squire ? squire : content->All<Bagwright::Data::Squire>().front());
        Game().SetState(GameState::InventorySelect);
        ASSERT_TRUE(robot.WaitForState(GameState::CardPlacement));
        robot.Step(30);  // the screen shows, the card settles
    }
    static Bagwright::GameManager& Game() { return *Bagwright::GameManager::Instance(); }
    static Card* Held() {
        return dynamic_cast<Card*>(Bagwright::SelectionManager::Instance()->Current());
    }
    static glm::vec3 At(const Card& card) { return card.GetTransform().Position(); }
    std::string Panel(const Card& card, const char* button) {
        return card.GetGameObject().GetName() + "/PlacementPanel/" + button;
    }
    glm::vec2 Screen(glm::vec3 world) { return robot.WorldToScreen(world).value_or(glm::vec2(0)); }
    // Drags the card by its centre onto a world point, then waits until it rests there.
    void DragCardTo(const Card& card, glm::vec2 world) {
        const glm::vec3 from = At(card);
        robot.Drag(Screen(from), Screen({world.x, world.y, from.z}));
        robot.WaitUntil("the card at rest", [&] { return glm::vec2(At(card)) == world; });
    }
    // Lays the first starting card where it was dealt; the second is then held (null when the
    // first could not be laid).
    Card* LayTheFirstStartingCard() {
        Card* first = Held();
        if (!first || !robot.WaitUntilInteractable(Panel(*first, "ConfirmButton"))) return nullptr;
        robot.Tap(Panel(*first, "ConfirmButton"));
        robot.Step(5);
        Card* second = Held();
        return second != first ? second : nullptr;
    }
    bool Shown(const std::string& path) {
        const Platform::GameObject* o = robot.Find(path);
        return o && o->ActiveInHierarchy();
    }
    Platform::Camera& Camera() { return *robot.Find("Main Camera")->GetComponent<Platform::Camera>(); }
    static int Quarters(const Card& card) {
        const float angle = glm::degrees(glm::eulerAngles(card.GetTransform().Rotation()).z);
        return (int(std::lround(-angle / 90)) % 4 + 4) % 4;
    }
};

TEST_F(TableauScreenTest, ADraggedCardKeepsItsGrabAndRestsOnTheLattice) {
    StartGame();
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    const glm::vec3 start = At(*card);
    // Grabbed near a corner, dragged two cells right and one down: it does not jump to the finger.
    const glm::vec3 corner = start + glm::vec3(1.2f, 1.6f, 0);
    // A frame runs after each input so that the press, both moves and the release are seen one
    // after another, as from a real finger.
    robot.Press(Screen(corner));
    robot.Step();
    robot.MoveTo(Screen(corner + glm::vec3(1, 0, 0)));
    robot.Step();
    robot.MoveTo(Screen(corner + glm::vec3(2, -1, 0)));
    robot.Step();
    EXPECT_TRUE(card->IsBeingMoved);
    // The tolerance is wide because the card is still in the hand. It still tells the cases apart:
    // a card that jumped to the finger would sit at start.x + 3.2, the grab being 1.2 right of the
    // centre.
    EXPECT_NEAR(At(*card).x, start.x + 2, 0.35f) << "under the finger where it was grabbed";
    robot.Release(Screen(corner + glm::vec3(2, -1, 0)));
    // Once released, the card gets 60 frames to settle, and the tolerance shrinks to 1e-4: now it
    // must be on the cell itself, not merely near it.
    robot.Step(60);
    EXPECT_FALSE(card->IsBeingMoved);
    EXPECT_NEAR(At(*card).x, start.x + 2, 1e-4);
    EXPECT_NEAR(At(*card).y, start.y - 1, 1e-4);
}

TEST_F(TableauScreenTest, APressOnAButtonNeverMovesTheCardOrTheTable) {
    StartGame();
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    const glm::vec3 start = At(*card);
    const glm::vec3 eye = Camera().GetTransform().Position();
    // The press starts on the panel and travels far enough to drag a card or pan the table. Thirty
    // more frames give a late movement time to show, and the positions are compared exactly
    // because none is allowed.
    robot.DragBy(Panel(*card, "RotateCWButton"), {-200, 0});
    robot.Step(30);
    EXPECT_EQ(At(*card), start);
    EXPECT_EQ(Camera().GetTransform().Position(), eye);
    EXPECT_EQ(Quarters(*card), 0) << "a press that leaves the button does not click it";
}

TEST_F(TableauScreenTest, TurnLayerConfirmUnlockConfirmAndEndTheTurn) {
    StartGame();
    Card* first = Held();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(robot.IsVisible(Panel(*first, "LayerUpButton"))) << "the first starting card has no layers";
    EXPECT_FALSE(robot.IsVisible("UI/TableauScreen/BottomBar/PutBackButton")) << "a starting card has no pile";
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*first, "ConfirmButton")));
    robot.Tap(Panel(*first, "ConfirmButton"));
    robot.Step(5);

    Card* second = Held();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first) << "locking the first starting card lays it and deals the second";
    ASSERT_TRUE(robot.IsVisible(Panel(*second, "LayerDownButton"))) << "a second starting card may go under";
    robot.Tap(Panel(*second, "RotateCWButton"));
    robot.Step(30);
    EXPECT_EQ(Quarters(*second), 1);
    robot.Tap(Panel(*second, "LayerDownButton"));
    robot.Step(5);
    EXPECT_EQ(second->GetComponent<Bagwright::CardOrientation>()->Layer(), 0);
    EXPECT_FALSE(robot.IsInteractable(Panel(*second, "LayerDownButton"))) << "already at the bottom";

    // Held, the card shows where it would be legal turned and buried; take a spot off its own.
    const Bagwright::PlacementHints* hints = Scene().FindObjectOfType<Bagwright::PlacementHints>();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->Spots().empty()) << "no marks before a finger takes the card";
    robot.Press(Screen(At(*second)));
    robot.Step(2);
    ASSERT_FALSE(hints->Spots().empty());
    robot.Release(Screen(At(*second)));
    robot.Step();
    glm::vec2 spot = hints->Spots().front();
    for (glm::vec2 s : hints->Spots()) {
        if (glm::distance(s, glm::vec2(At(*first))) > glm::distance(spot, glm::vec2(At(*first)))) spot = s;
    }
    DragCardTo(*second, spot);
    EXPECT_NEAR(At(*second).x, spot.x, 1e-4);
    EXPECT_NEAR(At(*second).y, spot.y, 1e-4);
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*second, "ConfirmButton"), 30)) << "every mark is legal";

    robot.Tap(Panel(*second, "ConfirmButton"));
    EXPECT_TRUE(second->IsLocked());
    EXPECT_FALSE(Shown(Panel(*second, "RotateCWButton")));
    EXPECT_TRUE(hints->Spots().empty()) << "no marks for a locked card";
    EXPECT_TRUE(robot.IsInteractable("UI/TableauScreen/BottomBar/EndTurnButton"));
    const Platform::Color tint =
        robot.Find(Panel(*second, "ConfirmButton"))->GetComponent<Platform::Image>()->GetColor();
    EXPECT_LT(tint.r, tint.g) << "a locked card's confirm is tinted green";

    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*second, "ConfirmButton"), 30)) << "the lock stays open to unlocking";
    robot.Tap(Panel(*second, "ConfirmButton"));
    EXPECT_FALSE(second->IsLocked());
    EXPECT_TRUE(Shown(Panel(*second, "RotateCWButton")));
    robot.Step();
    EXPECT_FALSE(robot.IsInteractable("UI/TableauScreen/BottomBar/EndTurnButton"));
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*second, "ConfirmButton"), 30));
    robot.Tap(Panel(*second, "ConfirmButton"));
    EXPECT_TRUE(second->IsLocked());

    ASSERT_EQ(robot.LabelText("UI/TableauScreen/BottomBar/EndTurnButton"), std::optional<std::string>("End Turn"));
    robot.Tap("UI/TableauScreen/BottomBar/EndTurnButton");
    ASSERT_TRUE(robot.WaitUntil("the turn to end", [] { return Game().State() != GameState::CardPlacement; }));
    EXPECT_EQ(Game().LastState(), GameState::NextPlayer) << "the starting cards' turn hands over";
    robot.Step(5);
    EXPECT_NEAR(At(*second).x, spot.x, 1e-4) << "a card placed for good stays put";
    EXPECT_NEAR(At(*second).y, spot.y, 1e-4);
    EXPECT_EQ(Quarters(*second), 1);
    EXPECT_EQ(second->GetComponent<Bagwright::CardOrientation>()->Layer(), 0);
    Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    EXPECT_EQ(player.CardsInBag().size(), 2u);
    // The seeded deal's two starting cards, the second buried under the first: four items and
    // two pieces of junk stay in sight.
    const Bagwright::PlayerScore& score = Bagwright::ScoreManager::Instance()->GetPlayerScore(player);
    int items = 0, junk = 0;
    for (const auto& item : player.Items()) {
        if (!item.Get()) continue;
        (item->Data().Type() == Bagwright::Constants::ItemType::Junk ? junk : items) += 1;
    }
    EXPECT_EQ(items, 4);
    EXPECT_EQ(junk, 2);
    EXPECT_EQ(score.Total(), 2);
}

// The marks are exactly the lattice points within the table where the rules would take the
// held card as it is turned and layered now: asked of the rules point by point over a span
// wider than the table, kept where the table lets the card rest.
TEST_F(TableauScreenTest, TheMarksAreExactlyTheLegalPointsTheRulesAllow) {
    StartGame();
    Card* first = Held();
    ASSERT_NE(first, nullptr);
    // The first card in the table's top right corner: the second then fits along the top row
    // and the right edge.
    glm::vec2 tableLow, tableHigh;
    first->GetComponent<Bagwright::ClampPosition>()->AllowedRange(tableLow, tableHigh);
    DragCardTo(*first, tableHigh);
    Card* second = LayTheFirstStartingCard();
    ASSERT_NE(second, nullptr);
    const Bagwright::PlacementHints* hints = Scene().FindObjectOfType<Bagwright::PlacementHints>();
    ASSERT_NE(hints, nullptr);
    Bagwright::CardPlacement& rules = *Bagwright::CardPlacement::Instance();
    const Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    const auto* grid = second->GetComponent<Bagwright::CardGrid>();
    const auto* clamp = second->GetComponent<Bagwright::ClampPosition>();
    ASSERT_TRUE(grid && clamp) << "the screen's table is bounded";

    // Every legal point, walked without the search: whole cells a little past each side.
    auto legalPoints = [&] {
        glm::vec2 low, high;
        clamp->AllowedRange(low, high);
        const float pitch = grid->Pitch();
        const glm::vec2 shift = grid->Offset * pitch;
        Platform::Transform& t = second->GetTransform();
        const glm::vec3 home = t.Position();
        std::vector<glm::vec2> legal;
        const int fromX = int(std::floor((low.x - shift.x) / pitch)) - 2, toX = int(std::ceil((high.x - shift.x) / pitch)) + 2;
        const int fromY = int(std::floor((low.y - shift.y) / pitch)) - 2, toY = int(std::ceil((high.y - shift.y) / pitch)) + 2;
        for (int y = fromY; y <= toY; ++y) {
            for (int x = fromX; x <= toX; ++x) {
                const glm::vec2 p = glm::vec2(float(x), float(y)) * pitch + shift;
                const bool onTable = p.x >= low.x - 1e-3f && p.x <= high.x + 1e-3f && p.y >= low.y - 1e-3f && p.y <= high.y + 1e-3f;
                if (!onTable) continue;
                t.SetPosition({p.x, p.y, home.z});
                if (rules.Check(*second, player) == Bagwright::PlacementRule::None) legal.push_back(p);
            }
        }
        t.SetPosition(home);
        return std::pair{legal, std::pair{low, high}};
    };
    auto sorted = [](std::vector<glm::vec2> v) {
        for (glm::vec2& p : v) p = glm::round(p * 1000.0f) / 1000.0f;
        std::sort(v.begin(), v.end(), [](glm::vec2 a, glm::vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return v;
    };

    struct Pose {
        const char* name;
        const char* button;  // tapped before the card is held; null: as dealt
    };
    const Pose poses[] = {{"as dealt", nullptr}, {"turned", "RotateCWButton"}, {"buried", "LayerDownButton"}};
    bool top = false, right = false;
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        if (pose.button) {
            ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*second, pose.button)));
            robot.Tap(Panel(*second, pose.button));
            robot.Step(30);
        }
        robot.Press(Screen(At(*second)));
        robot.Step(2);
        robot.Release(Screen(At(*second)));
        robot.Step();
        ASSERT_EQ(Held(), second);
        const auto [legal, range] = legalPoints();
        const auto [low, high] = range;
        const float pitch = grid->Pitch();
        for (glm::vec2 p : legal) {
            top |= p.y > high.y - pitch;
            right |= p.x > high.x - pitch;
        }
        const std::vector<glm::vec2> want = sorted(legal), shown = sorted(hints->Spots());
        EXPECT_EQ(shown.size(), want.size());
        for (glm::vec2 p : want) {
            EXPECT_TRUE(std::find(shown.begin(), shown.end(), p) != shown.end()) << "no mark at legal " << p.x << "," << p.y;
        }
        for (glm::vec2 p : shown) {
            EXPECT_TRUE(std::find(want.begin(), want.end(), p) != want.end()) << "a mark at refused " << p.x << "," << p.y;
        }
    }
    EXPECT_TRUE(top && right) << "the fixture lost its legal points on the top row and the right edge";
}

// The layer buttons only where a layer can be chosen: never for the first starting card, for
// the second both, each pressable only while it would move the card (Up not on the top layer,
// Down not at the bottom), and a press on the greyed one leaves the layer alone.
TEST_F(TableauScreenTest, TheLayerButtonsArePressableOnlyWhereTheyMoveTheCard) {
    StartGame();
    Card* first = Held();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*first, "ConfirmButton")));
    EXPECT_FALSE(robot.IsVisible(Panel(*first, "LayerUpButton")));
    EXPECT_FALSE(robot.IsVisible(Panel(*first, "LayerDownButton")));
    Card* second = LayTheFirstStartingCard();
    ASSERT_NE(second, nullptr);
    robot.Step(30);
    const std::string up = Panel(*second, "LayerUpButton"), down = Panel(*second, "LayerDownButton");
    ASSERT_TRUE(robot.IsVisible(up));
    ASSERT_TRUE(robot.IsVisible(down));
    const auto* orientation = second->GetComponent<Bagwright::CardOrientation>();
    const Bagwright::InventoryOrder* order = orientation->FindOrder();
    ASSERT_NE(order, nullptr);
    const int topLayer = order->Layers() - 1;
    ASSERT_GT(topLayer, 0);

    struct Step {
        const char* tap;  // null: as dealt
        int layer;
        bool upPressable, downPressable;
    };
    const Step steps[] = {
        {nullptr, topLayer, false, true},
        {"LayerUpButton", topLayer, false, true},  // greyed on the top layer: nothing happens
        {"LayerDownButton", 0, true, false},
        {"LayerDownButton", 0, true, false},  // greyed at the bottom
        {"LayerUpButton", topLayer, false, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(std::string("step ") + std::to_string(i) + (step.tap ? std::string(" after ") + step.tap : ""));
        if (step.tap) {
            robot.Tap(Panel(*second, step.tap));
            robot.Step(5);
        }
        EXPECT_EQ(orientation->Layer(), step.layer);
        EXPECT_EQ(robot.IsInteractable(up), step.upPressable);
        EXPECT_EQ(robot.IsInteractable(down), step.downPressable);
    }
}

// Confirm waits only the panel's short look at a card at rest, not for a spring to crawl the
// last thousandth of a cell: counted in frames of game time after a drop half a cell off the
// lattice and after a quarter turn (which moves the card half a cell too).
TEST_F(TableauScreenTest, ConfirmTurnsOnATenthOfASecondAfterTheCardComesToRest) {
    StartGame();
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    const std::string confirm = Panel(*card, "ConfirmButton");
    ASSERT_TRUE(robot.WaitUntilInteractable(confirm));
    constexpr float frame = 1.0f / 60.0f;
    struct Move {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Move> moves = {
        {"a drop half a cell off", [&] { robot.Drag(Screen(At(*card)), Screen(At(*card) + glm::vec3(1.5f, 0, 0))); }},
        {"a quarter turn", [&] { robot.Tap(Panel(*card, "RotateCWButton")); }},
    };
    for (const Move& move : moves) {
        move.act();
        int frames = 0, lastMove = 0, usableAt = -1;
        glm::vec3 before = At(*card);
        while (frames < 180 && usableAt < 0) {
            robot.Step();
            ++frames;
            if (At(*card) != before) lastMove = frames;
            before = At(*card);
            if (robot.IsInteractable(confirm)) usableAt = frames;
        }
        ASSERT_GE(usableAt, 0) << move.what << ": Confirm never came on";
        EXPECT_LE((usableAt - lastMove) * frame, Bagwright::UICardPlacement::validateDelay + 1.5f * frame)
            << move.what << ": the card came to rest " << lastMove << " frames in, Confirm at " << usableAt;
        EXPECT_LE(lastMove * frame, 0.8f) << move.what << ": the glide should end once nothing more is seen of it";
    }
}

// A card resting where it is refused is judged once: its refusal is not written again every
// frame, so the frame drawn stays the frame on screen.
TEST_F(TableauScreenTest, ACardRestingOnARefusedSpotLeavesItsRefusalAlone) {
    StartGame();
    Card* first = Held();
    Card* second = LayTheFirstStartingCard();
    ASSERT_NE(second, nullptr);
    // Two columns over, as far as the table reaches: the pose is refused.
    DragCardTo(*second, glm::vec2(At(*first)) + glm::vec2(2, 0));
    const std::string text = Panel(*second, "Refusal/Text");
    ASSERT_TRUE(robot.WaitUntil("the refusal", [&] { return robot.IsVisible(text); }, 60));
    const Platform::TextLabel& label = *robot.Find(text)->GetComponent<Platform::TextLabel>();
    const std::string said = label.Text();
    const uint64_t version = label.Version();
    robot.Step(60);
    EXPECT_EQ(label.Text(), said);
    EXPECT_EQ(label.Version(), version) << "the refusal was written again while nothing changed";
    EXPECT_FALSE(robot.IsInteractable(Panel(*second, "ConfirmButton")));
}

TEST_F(TableauScreenTest, DraggingEmptyTablePansAndTheWheelZooms) {
    StartGame();
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    Platform::Camera& camera = Camera();
    const glm::vec3 eye = camera.GetTransform().Position();
    // Well clear of the card and the bars: one world unit to the right.
    const glm::vec3 from = At(*card) + glm::vec3(0, 3.2f, 0);
    // Dragging the table one unit to the right moves the camera one unit to the left, hence eye.x
    // - 1. The first 90 frames let the glide run out; the next 60 show that the view neither
    // drifts on nor springs back.
    robot.Drag(Screen(from), Screen(from + glm::vec3(1, 0, 0)));
    robot.Step(90);
    EXPECT_NEAR(camera.GetTransform().Position().x, eye.x - 1, 0.05f) << "the world follows the finger";
    robot.Step(60);
    EXPECT_NEAR(camera.GetTransform().Position().x, eye.x - 1, 0.05f) << "and the view stays where it glided";

    const float size = camera.OrthographicSize();
    // The wheel has no finger behind it, so the mouse events go straight to the input collector,
    // with the pointer first placed over empty table.
    robot.Collector().MouseMove(Screen(from));
    robot.Collector().MouseWheel({0, 1});
    robot.Step();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), size - 1) << "scrolling up comes closer";
    // If a notch down is worth as much as the notch up, twenty would bring the view to size + 19.
    // Ending at exactly 10 therefore shows the limit at work.
    for (int i = 0; i < 20; ++i) {
        robot.Collector().MouseWheel({0, -1});
        robot.Step();
    }
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10) << "no wider than the widest view";
}

// An item that counts twice wears a ×2 badge that reads upright on every turn of its card, on
// the item it marks.
TEST_F(TableauScreenTest, TheDoubleBadgeStaysUprightAsTheCardTurns) {
    StartGame();
    Card* card = LayTheFirstStartingCard();
    ASSERT_NE(card, nullptr);
    std::vector<Bagwright::KeepUpright*> upright;
    card->GetGameObject().GetComponentsInChildren<Bagwright::KeepUpright>(upright, true);
    std::vector<Platform::GameObject*> badges;
    for (Bagwright::KeepUpright* u : upright) badges.push_back(&u->GetGameObject());
    ASSERT_FALSE(badges.empty()) << "the dealt card holds an item that counts twice";
    for (int turn = 0; turn < 5; ++turn) {
        if (turn > 0) robot.Tap(Panel(*card, "RotateCWButton"));
        robot.Step(2);
        for (const Platform::GameObject* badge : badges) {
            const glm::quat r = badge->GetTransform().Rotation();
            EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-4f) << "turn " << turn << ": the badge turned with the card";
            const Platform::GameObject* item = badge->GetParent()->GetChildren().front();
            const Platform::Bounds cells = item->GetComponent<Platform::BoxCollider2D>()->GetBounds();
            const glm::vec3 at = badge->GetTransform().Position();
            EXPECT_TRUE(at.x > cells.Min.x && at.x < cells.Max.x && at.y > cells.Min.y && at.y < cells.Max.y)
                << "turn " << turn << ": the badge left its item";
        }
        if (turn == 1) SavePicture("table-double-badge-turned");
    }
}

// The first time the dots show under a finger a line says what they are; once seen, never again.
TEST_F(TableauScreenTest, TheFirstTimeTheDotsShowALineSaysWhatTheyAre) {
    const std::string tip = "UI/TableauScreen/TopBar/HintsTip";
    for (const bool first : {true, false}) {
        if (!first) {
            Scene().Reload();
            robot.Step(2);
        }
        StartGame();
        Card* second = LayTheFirstStartingCard();
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(robot.IsVisible(tip)) << "no dots yet";
        // Under the first card, in whichever turn has room there.
        robot.Tap(Panel(*second, "LayerDownButton"));
        const Bagwright::PlacementHints* hints = Scene().FindObjectOfType<Bagwright::PlacementHints>();
        for (int turn = 0; turn < 4 && hints->Spots().empty(); ++turn) {
            if (turn > 0) robot.Tap(Panel(*second, "RotateCWButton"));
            robot.Press(Screen(At(*second)));
            robot.Step(2);
            robot.Release(Screen(At(*second)));
            robot.Step();
        }
        ASSERT_FALSE(hints->Spots().empty());
        robot.Step(30);
        EXPECT_EQ(robot.IsVisible(tip), first) << (first ? "the first dots are explained" : "once is enough");
        if (first) {
            EXPECT_EQ(robot.LabelText(tip + "/Text"), std::string(Bagwright::UIHintsTip::Text));
            EXPECT_EQ(Platform::Preferences::GetInt("hints_tip_seen", 0), 1);
            SavePicture("table-dots-tip");
        }
    }
}

// During play the player's squire is a tap away: its panel shows that squire's rules, and the
// help opens on how to play.
TEST_F(TableauScreenTest, TheTopBarOpensThePlayersSquireAndTheHelp) {
    const auto* squire = content->Find<Bagwright::Data::Squire>("tobble_fenwick");
    ASSERT_NE(squire, nullptr);
    StartGame(squire);
    robot.Tap("UI/TableauScreen/TopBar/SquireInfoButton");
    const auto* screens = Bagwright::UIScreensManager::Instance();
    ASSERT_NE(screens->CurrentModal(), nullptr);
    EXPECT_EQ(screens->CurrentModal()->GetGameObject().GetName(), "SquireInfoModal");
    EXPECT_EQ(robot.LabelText("UI/SquireInfoModal/SquireInfo/Name"), squire->Name());
    robot.Tap("UI/SquireInfoModal/CloseButton");
    EXPECT_EQ(screens->CurrentModal(), nullptr);
    EXPECT_EQ(Game().State(), GameState::CardPlacement);

    robot.Tap("UI/TableauScreen/TopBar/HelpButton");
    ASSERT_NE(screens->ShownInfo(), nullptr);
    EXPECT_EQ(screens->ShownInfo()->GetName(), "info_how_to_play");
    robot.Tap("UI/InfoModal/CloseButton");
}

TEST_F(TableauScreenTest, TheHintsSwitchInTheSettingsTurnsTheMarksOff) {
    StartGame();
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    robot.Tap("UI/TableauScreen/TopBar/SettingsButton");
    robot.Tap("UI/SettingsPanel/HintsToggle");
    robot.Tap("UI/SettingsPanel/DoneButton");
    // The default of -1 keeps a switch that stored nothing apart from one that stored 0 for off.
    EXPECT_EQ(Platform::Preferences::GetInt("placement_hints", -1), 0);
    // The first starting card has marks nowhere anyway; the second is the one to hold.
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*card, "ConfirmButton")));
    robot.Tap(Panel(*card, "ConfirmButton"));
    robot.Step(5);
    Card* second = Held();
    ASSERT_NE(second, nullptr);
    // Burying the second card and holding it for two frames follows the long test above, where
    // marks do appear, so an empty list here comes down to the switch.
    robot.Tap(Panel(*second, "LayerDownButton"));
    robot.Press(Screen(At(*second)));
    robot.Step(2);
    EXPECT_TRUE(Scene().FindObjectOfType<Bagwright::PlacementHints>()->Spots().empty());
    robot.Release(Screen(At(*second)));
    robot.Step();
}

// ---- How the top bar looks ---------------------------------------------------------------------

struct Shape {
    const char* name;
    glm::ivec2 size;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside Shape. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// The fixture already descends from the plain test class, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in a second test base.
class TableauScreenLook : public TableauScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    /// The element's screen rectangle: bottom left, top right.
    std::pair<glm::vec2, glm::vec2> ScreenRect(const std::string& path) {
        // Two opposite corners describe the rectangle fully as long as the element is not rotated.
        const auto corners = robot.Find(path)->GetComponent<Platform::UiRect>()->WorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
};

TEST_P(TableauScreenLook, TheTopBarShowsWhoseTurnTheCardsLeftAndTheScoreAndNothingOverlaps) {
    // Set before the game starts, so that the tableau is laid out for this shape from its first
    // frame.
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    StartGame();
    Card* first = Held();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*first, "ConfirmButton")));
    robot.Tap(Panel(*first, "ConfirmButton"));  // lays the first starting card, deals the second
    robot.Step(30);

    const std::string bar = "UI/TableauScreen/TopBar/";
    Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    const Bagwright::PlayerScore& score = Bagwright::ScoreManager::Instance()->GetPlayerScore(player);
    ASSERT_FALSE(score.Scores.empty()) << "the first card scores";
    EXPECT_EQ(robot.LabelText(bar + "PlayerNumber"), "Player 1");
    // The expected number comes from the deck itself, so the label is held against the live state
    // and a change to the deck's size does not break the test.
    const int deck = Bagwright::BoardManager::Instance()->Board()->Deck->Count();
    EXPECT_EQ(robot.LabelText(bar + "CardsLeft"), "Cards left: " + std::to_string(deck));
    EXPECT_EQ(robot.LabelText(bar + "ScoreTotal"), std::to_string(score.Total())) << "the total follows the card laid";

    const std::vector<std::string> parts = {"HelpButton",   "Requirement", "SettingsButton", "PlayerNumber",
                                            "CardsLeft",    "ScoreCaption", "ScoreTotal"};
    // ScreenRect uses what Find returns without a check, so a missing part has to stop the test
    // here, by name, before anything is measured.
    for (const std::string& part : parts) ASSERT_NE(robot.Find(bar + part), nullptr) << part;
    const auto [barLow, barHigh] = ScreenRect("UI/TableauScreen/TopBar");
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto [low, high] = ScreenRect(bar + parts[i]);
        EXPECT_TRUE(low.x >= barLow.x && low.y >= barLow.y && high.x <= barHigh.x && high.y <= barHigh.y)
            << parts[i] << " leaves the bar";
        // Parts without a text label skip this check. The others may need one unit more than they
        // have: 101 in a room of 100 passes, 102 counts as cut.
        if (const auto* label = robot.Find(bar + parts[i])->GetComponent<Platform::TextLabel>()) {
            const glm::vec2 need = label->PreferredSize();
            const glm::vec2 room = label->Rect()->Size();
            EXPECT_TRUE(need.x <= room.x + 1 && need.y <= room.y + 1)
                << parts[i] << " cut: \"" << label->Text() << "\" needs " << need.x << " x " << need.y;
        }
        // Starting at i + 1 compares each pair once, 21 pairs for the seven parts.
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const auto [otherLow, otherHigh] = ScreenRect(bar + parts[j]);
            // Being clear of each other on one side is enough. Half a unit of overlap is forgiven:
            // an edge at 100.4 against a neighbour starting at 100 passes, 100.6 does not.
            const bool apart = high.x <= otherLow.x + 0.5f || otherHigh.x <= low.x + 0.5f ||
                               high.y <= otherLow.y + 0.5f || otherHigh.y <= low.y + 0.5f;
            EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j];
        }
    }
    // The shape's name keeps the two runs from writing to the same picture.
    SavePicture(std::string("tableau-") + GetParam().name);
}

const char* NextType(const std::string& type) {
    const char* order[] = {"Weapon", "Valuable", "Potion", "Magic", "Armour", "Rune"};
    for (int i = 0; i < 5; ++i) {
        if (type == order[i]) return order[i + 1];
    }
    return "";
}

// A squire's loot bonus shows beside its type's count ("0+1"): on one line, within its slot,
// clear of the next slot's icon.
TEST_F(TableauScreenTest, EveryInventoryCountFitsItsSlotWithTheLootBonus) {
    const Bagwright::Data::Squire* bonus = nullptr;
    for (const Bagwright::Data::Squire* s : content->All<Bagwright::Data::Squire>()) {
        if (s->LootBonus().Bonus() > 0) bonus = s;
    }
    ASSERT_NE(bonus, nullptr);
    StartGame(bonus);
    robot.Step(2);
    bool sawBonus = false;
    for (const char* type : {"Weapon", "Valuable", "Potion", "Magic", "Armour", "Rune"}) {
        const Platform::GameObject* found = robot.Find(std::string("UI/TableauScreen/BottomBar/Inventory/") + type + "/Count");
        ASSERT_NE(found, nullptr) << type;
        if (!found->ActiveInHierarchy()) continue;
        const Platform::TextLabel& label = *found->GetComponent<Platform::TextLabel>();
        sawBonus |= label.Text().find('+') != std::string::npos;
        const glm::vec2 room = label.Rect()->Size();
        const glm::vec2 need = label.PreferredSize();
        EXPECT_TRUE(need.x <= room.x + 1 && need.y <= room.y + 1)
            << type << ": \"" << label.Text() << "\" needs " << need.x << " x " << need.y << " in " << room.x << " x " << room.y;
        // Clear of the next slot's icon: the text's right end, as laid out, a few units short of it.
        const std::string nextType = NextType(type);
        if (const Platform::GameObject* next =
                nextType.empty() ? nullptr : robot.Find("UI/TableauScreen/BottomBar/Inventory/" + nextType + "/Icon")) {
            const float end = label.Rect()->WorldCorners()[0].x + need.x;
            const float icon = next->GetComponent<Platform::UiRect>()->WorldCorners()[0].x;
            EXPECT_LE(end, icon - 4) << type << ": \"" << label.Text() << "\" runs into the next icon";
        }
    }
    EXPECT_TRUE(sawBonus) << bonus->GetName() << "'s bonus is shown";
}

// The held card's controls on any screen shape, wherever the card is taken: dragged to each
// edge of the screen at the usual zoom and at the closest, then with the table pushed so the
// card lies half out of sight. Every button and the refusal lie between the bars, clear of one
// another and of the screen's other controls, and a finger on each reaches it; a card dropped
// at an edge is brought wholly into view.
constexpr const char* Tip = "UI/TableauScreen/TopBar/HintsTip";

class PanelInViewTest : public TableauScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    struct ScreenBox {
        glm::vec2 low, high;
        bool Inside(const ScreenBox& o) const {
            return low.x >= o.low.x - 0.5f && low.y >= o.low.y - 0.5f && high.x <= o.high.x + 0.5f && high.y <= o.high.y + 0.5f;
        }
        bool Apart(const ScreenBox& o) const {
            return high.x <= o.low.x + 0.5f || o.high.x <= low.x + 0.5f || high.y <= o.low.y + 0.5f || o.high.y <= low.y + 0.5f;
        }
    };
    ScreenBox BoxOf(const std::string& path) {
        const Platform::GameObject* o = robot.Find(path);
        const auto corners = o->GetComponent<Platform::UiRect>()->WorldCorners();
        if (path.find("PlacementPanel") == std::string::npos) return {glm::vec2(corners[0]), glm::vec2(corners[2])};
        const glm::vec2 a = Screen(corners[0]), b = Screen(corners[2]);
        return {glm::min(a, b), glm::max(a, b)};
    }
    // Between the bars, and under the dots' tip while it hangs there.
    ScreenBox View() {
        const ScreenBox top = BoxOf("UI/TableauScreen/TopBar"), bottom = BoxOf("UI/TableauScreen/BottomBar");
        const float high = robot.IsVisible(Tip) ? BoxOf(Tip).low.y : top.low.y;
        return {{0, bottom.high.y}, {float(Platform::Screen::Width()), high}};
    }
    ScreenBox CardBox(const Card& card) {
        const Platform::Bounds b = card.Collider()->GetBounds();
        const glm::vec2 low = Screen(b.Min), high = Screen(b.Max);
        return {glm::min(low, high), glm::max(low, high)};
    }
    void ExpectControlsInView(const Card& card, const std::string& where) {
        const ScreenBox view = View();
        std::vector<std::pair<std::string, ScreenBox>> shown;
        for (const char* part : {"ConfirmButton", "RotateCWButton", "RotateCCWButton", "LayerUpButton", "LayerDownButton", "Refusal"}) {
            const std::string path = Panel(card, part);
            if (!robot.IsVisible(path)) continue;
            const ScreenBox box = BoxOf(path);
            EXPECT_TRUE(box.Inside(view)) << where << ": " << part << " at " << box.low.x << "," << box.low.y << " - "
                                          << box.high.x << "," << box.high.y << " leaves the view " << view.low.y << " - " << view.high.y;
            if (std::string(part) != "Refusal") {
                const Platform::UiHit hit = Platform::UiHitTest::At(Scene(), (box.low + box.high) * 0.5f);
                EXPECT_TRUE(hit && hit.IsOnOrBelow(*robot.Find(path))) << where << ": something lies over " << part;
                EXPECT_GE(box.high.x - box.low.x, 72.0f) << where << ": " << part << " is smaller than a fingertip";
            } else {
                const Platform::TextLabel& label = *robot.Find(path + "/Text")->GetComponent<Platform::TextLabel>();
                const glm::vec2 need = label.PreferredSize(), room = label.Rect()->Size();
                EXPECT_LE(need.y, room.y + 1) << where << ": \"" << label.Text() << "\" is cut";
            }
            shown.emplace_back(part, box);
        }
        EXPECT_GE(shown.size(), 3u) << where;
        if (robot.IsVisible(Tip)) shown.emplace_back("the dots' tip", BoxOf(Tip));
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(shown[i].second.Apart(shown[j].second)) << where << ": " << shown[i].first << " overlaps " << shown[j].first;
        }
    }
    // A point of the view with no control and no card under it, the rightmost first.
    std::optional<glm::vec2> BareTable() {
        const ScreenBox view = View();
        const Platform::Camera& camera = Camera();
        for (float x = view.high.x - 16; x > view.low.x; x -= 16) {
            for (float y = view.low.y + 16; y < view.high.y; y += 16) {
                if (Platform::UiHitTest::At(Scene(), {x, y})) continue;
                const glm::vec3 world = camera.ScreenToWorldPoint({x, y, 0});
                if (!Platform::Physics2D::OverlapCircle({world.x, world.y}, 0.3f)) return glm::vec2(x, y);
            }
        }
        return std::nullopt;
    }
    // Drags the card by its middle until the finger is `inset` pixels from the screen's edge in
    // `direction`, lets go and waits for the card and the camera to rest.
    void DragToEdge(const Card& card, glm::vec2 direction) {
        const ScreenBox view = View();
        const glm::vec2 from = Screen(At(card));
        const glm::vec2 size{float(Platform::Screen::Width()), float(Platform::Screen::Height())};
        glm::vec2 to = from;
        if (direction.x < 0) to.x = 4;
        if (direction.x > 0) to.x = size.x - 4;
        if (direction.y < 0) to.y = view.low.y - 4;  // the finger over the bottom bar
        if (direction.y > 0) to.y = view.high.y + 4;
        robot.Drag(from, to, 12);
        robot.Step(90);
    }
};

TEST_P(PanelInViewTest, TheHeldCardsControlsStayInTheViewAtEveryEdge) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    StartGame();
    Card* first = Held();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(robot.WaitUntilInteractable(Panel(*first, "ConfirmButton")));
    robot.Tap(Panel(*first, "ConfirmButton"));  // the second starting card has layers and refusals
    robot.Step(30);
    Card* card = Held();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card, first);
    ExpectControlsInView(*card, "as dealt");
    struct Edge {
        const char* name;
        glm::vec2 direction;
    };
    const Edge edges[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"top", {0, 1}}, {"bottom", {0, -1}},
                          {"top-left", {-1, 1}}, {"bottom-right", {1, -1}}};
    for (const bool close : {false, true}) {
        if (close) {
            robot.Collector().MouseMove(Screen(At(*card) + glm::vec3(0, 3.5f, 0)));
            for (int i = 0; i < 12; ++i) {
                robot.Collector().MouseWheel({0, 1});
                robot.Step();
            }
        }
        for (const Edge& edge : edges) {
            const std::string where = std::string(GetParam().name) + " " + edge.name + (close ? " close" : "");
            DragToEdge(*card, edge.direction);
            ASSERT_EQ(Held(), card) << where;
            ExpectControlsInView(*card, where);
            const ScreenBox seen = CardBox(*card), view = View();
            const bool fits = seen.high.x - seen.low.x <= view.high.x - view.low.x &&
                              seen.high.y - seen.low.y <= view.high.y - view.low.y;
            if (fits) {
                EXPECT_TRUE(seen.Inside(view)) << where << ": the card was left partly out of sight";
            }
            SavePicture("panel-" + std::string(GetParam().name) + "-" + edge.name + (close ? "-close" : ""));
        }
        if (close) break;
        // The player pushes the table until the card lies half past the left edge: the camera
        // leaves the player's own pan alone, and the controls stay in reach.
        const std::optional<glm::vec2> bare = BareTable();
        ASSERT_TRUE(bare.has_value());
        robot.Drag(*bare, *bare - glm::vec2(Screen(At(*card)).x, 0), 12);
        robot.Step(90);
        EXPECT_LT(CardBox(*card).low.x, 0) << "the table went where the finger pushed it";
        ExpectControlsInView(*card, std::string(GetParam().name) + " pushed half off the left");
        SavePicture("panel-" + std::string(GetParam().name) + "-pushed-off");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelInViewTest,
                         ::testing::Values(Shape{"Phone916", {540, 960}}, Shape{"Phone921", {540, 1260}},
                                           Shape{"Tablet34", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The names become the last part of each test's name, in place of an index, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, TableauScreenLook,
                         ::testing::Values(Shape{"Phone", {540, 960}}, Shape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
