/*
 * Each frame Judge decides whether Confirm may be used, and Arrange then lays out the panel, so a
 * refusal just shown gets its place in the same frame. Judge waits for the card's pose to stand
 * still, asks the placement rules once and has FollowCard steer the camera. Measure serves both
 * Arrange and FollowCard, turning world bounds and screen pixels into screen canvas units. The
 * buttons act on the card or its CardOrientation, whose change signal comes back through
 * OrientationChanged and restarts the wait.
 */
#include "game/screens/ui_card_placement.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "framework/input/default_input_camera.h"
#include "framework/presentation/rect_extensions.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/flow/board_manager.h"
#include "game/flow/player_actions.h"
#include "game/screens/ui_fit_text.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/placement_refusal.h"
#include "game/tableau/placement_spots.h"
#include "game/tableau/selection_manager.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

namespace {
// Switches the button's whole object; Arrange reads that state back to know which buttons need a
// place.
void ShowButton(Platform::Button* button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}
}  // namespace

void UICardPlacement::SafeInitialize() {
    canvas = GetComponent<Platform::Canvas>();
    // A canvas without a camera borrows the scene's default input camera, which is initialized
    // first so that its Camera reference is ready to be read.
    if (Platform::Canvas* c = canvas.Get(); c && !c->HasCamera()) {
        if (auto* fallback = GetScene().FindObjectOfType<Pellmont::DefaultInputCamera>()) {
            fallback->Initialize();
            c->SetCamera(fallback->Camera.Get());
        }
    }
    card = GetComponentInParent<Card>();
    orientation = GetComponentInParent<CardOrientation>();
    // A missing button is logged but does not stop the panel: later uses test the reference for
    // null.
    LogErrorIfUnset(ConfirmButton.Get(), "Confirm Button");
    LogErrorIfUnset(RotateCCWButton.Get(), "Rotate CCW Button");
    LogErrorIfUnset(RotateCWButton.Get(), "Rotate CW Button");
    LogErrorIfUnset(LayerUpButton.Get(), "Layer Up Button");
    LogErrorIfUnset(LayerDownButton.Get(), "Layer Down Button");
    // Nothing has been judged yet, so the panel starts with Confirm off and no refusal.
    SetConfirmUsable(false);
    PMBehaviour::SafeInitialize();
}

void UICardPlacement::AddEventListeners() {
    if (CardOrientation* o = orientation.Get()) listening.push_back(o->OnOrientationChanged.Connect(*this, &UICardPlacement::OrientationChanged));
    if (Platform::Button* b = ConfirmButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UICardPlacement::Confirm));
    if (Platform::Button* b = RotateCWButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UICardPlacement::RotateCW));
    if (Platform::Button* b = RotateCCWButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UICardPlacement::RotateCCW));
    if (Platform::Button* b = LayerUpButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UICardPlacement::LayerUp));
    if (Platform::Button* b = LayerDownButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UICardPlacement::LayerDown));
}

// Whether layers are offered is settled here once; ShowControls and the layer buttons rely on the
// stored answer afterwards.
void UICardPlacement::OnFirstFrame() {
    const Data::Player* player = ActivePlayer();
    const CardPlacement* rules = CardPlacement::Instance();
    const Data::ItemRequirement* requirement = rules ? rules->ActiveRequirement() : nullptr;
    // No requirement active: as under a Use requirement, no layering.
    layersEnabled = player && LayersOffered(requirement, *player, hideRune.Get());
    ShowControls();
}

void UICardPlacement::OnAfterFrame() {
    Judge();
    Arrange();
}

void UICardPlacement::Judge() {
    const SelectionManager* selection = SelectionManager::Instance();
    Card* c = card.Get();
    // Losing the selection counts like a move: Confirm goes off, and the full wait starts over
    // once the card is selected again.
    const bool current = c && selection && selection->Current() == c;
    const Pose pose = c ? Pose{c->GetTransform().Position(), c->GetTransform().Rotation()} : Pose{};
    const float now = Platform::Time::SinceStart();
    // Poses are compared exactly, so even a tiny drift restarts the wait.
    if (!current || c->IsBeingMoved || pose != lastPose) {
        lastPose = pose;
        // The card rests from this frame on unless it moves again.
        restingSince = now;
        SetConfirmUsable(false);
        checked = false;
        followed = false;
        return;
    }
    // Stands before the checked test because FollowCard may answer false, while the player is
    // panning for one, and must then be tried again even after the pose has been judged.
    if (!followed) followed = FollowCard();
    // A pose is judged once: a card resting where it is refused costs nothing more.
    if (checked) return;
    // A hair under the delay, so that frames summing to it in floats do not wait one more.
    if (now - restingSince < validateDelay - 1e-4f) return;
    const Data::Player* player = ActivePlayer();
    CardPlacement* rules = CardPlacement::Instance();
    // Returns with checked still false, so the pose is tried again on the next frame.
    if (!player || !rules) return;
    if (!roomKnown) {
        // Asked once per card: only a loot card can go back, so only a loot card is told to.
        const BoardManager* boards = BoardManager::Instance();
        // HasLegalPose is only reached when loot can be put back; otherwise fitsNowhere stays
        // false and the rule's own reason is shown.
        fitsNowhere = boards && boards->CanPutBackLoot() && !HasLegalPose(*rules, *c, *player);
        roomKnown = true;
    }
    const PlacementRule rule = rules->Check(*c, *player);
    checked = true;
    // Passing false also wipes the refusal, so the new reason has to be written after this call,
    // not before it.
    SetConfirmUsable(rule == PlacementRule::None);
    if (rule == PlacementRule::None) return;
    SetRefusal(fitsNowhere ? NoRoomText : PlacementRefusal(rule, rules->ActiveRequirement(), rules->RequirementMatches()));
}

// Fails without a camera, a collider or a view of some size, and then leaves the outputs
// untouched. On success pixelsPerWorld is above zero, which the callers need because they divide
// by it.
bool UICardPlacement::Measure(PanelBox& cardBox, PanelBox& view, float& pixelsPerUnit, float& pixelsPerWorld) const {
    const Platform::Canvas* world = canvas.Get();
    const Platform::Camera* camera = world ? world->GetCamera() : Platform::Camera::Main();
    const Card* c = card.Get();
    const Platform::BoxCollider2D* box = c ? c->Collider() : nullptr;
    if (!camera || !box || camera->OrthographicSize() <= 0) return false;
    const glm::vec4 pixels = camera->PixelRect();
    if (!(pixels.z > 0) || !(pixels.w > 0)) return false;
    const Platform::Canvas* onScreen = screen.Get();
    pixelsPerUnit = onScreen ? onScreen->ScaleFactor() : 1.0f;
    // The orthographic size is half the view's height in world units: 1600 pixels at size 5 give
    // 1600 / 10 = 160 pixels to a world unit, or 80 canvas units at a scale factor of 2.
    pixelsPerWorld = pixels.w / (2 * camera->OrthographicSize());
    const Platform::Bounds bounds = box->GetBounds();
    const glm::vec2 low(camera->WorldToScreenPoint(bounds.Min));
    const glm::vec2 high(camera->WorldToScreenPoint(bounds.Max));
    // Sorted again after projection, so that min stays below max on both axes.
    cardBox = {glm::min(low, high) / pixelsPerUnit, glm::max(low, high) / pixelsPerUnit};
    // Between the bars where they are shown, else the whole view.
    float top = pixels.y + pixels.w, bottom = pixels.y;
    // Finds the bar's edge that faces the view: the lowest corner of the top bar or the highest of
    // the bottom one. A hidden bar gives nothing, and the view then runs on to the screen's edge.
    // Corners are compared with pixels as they are, so the bars must lie on a canvas whose world
    // units are screen pixels.
    auto edge = [](const Platform::UiRect* bar, bool lower) -> std::optional<float> {
        if (!bar || !bar->GetGameObject().ActiveInHierarchy()) return std::nullopt;
        const auto corners = bar->WorldCorners();
        float low = corners[0].y, high = corners[0].y;
        for (const glm::vec3& corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        return lower ? low : high;
    };
    const bool barsShown = onScreen && onScreen->Enabled();
    if (const auto y = barsShown ? edge(topBar.Get(), true) : std::nullopt) top = std::min(top, *y);
    if (const auto y = barsShown ? edge(bottomBar.Get(), false) : std::nullopt) bottom = std::max(bottom, *y);
    // A band against either bar (the dots' tip under the top one, a panel over the bar) belongs
    // to that bar while shown: the card is brought out from under it too.
    const float near = 2 * viewMargin * pixelsPerUnit;
    // Kept apart from top and bottom, which the loop changes: each rect is tested against the bars
    // themselves, not against a band taken in before it, so the order of keepClear does not
    // matter.
    const float barTop = top, barBottom = bottom;
    for (const auto& ref : keepClear) {
        const Platform::UiRect* rect = ref.Get();
        if (!barsShown || !rect || !rect->GetGameObject().ActiveInHierarchy()) continue;
        const auto corners = rect->WorldCorners();
        const float high = std::max(corners[0].y, corners[2].y), low = std::min(corners[0].y, corners[2].y);
        // A band spans at least 60% of the view's width, 648 of 1080 pixels for example. Anything
        // narrower leaves the view as it is, but OtherControls still passes it to the layout as a
        // box to keep clear.
        const bool band = std::abs(corners[2].x - corners[0].x) >= 0.6f * pixels.z;
        if (!band) continue;
        if (high >= barTop - near) {
            top = std::min(top, low);
        } else if (low <= barBottom + near) {
            bottom = std::max(bottom, high);
        }
    }
    const glm::vec2 margin(viewMargin);
    // Pixels become canvas units before the margin comes off, as viewMargin is in canvas units:
    // 1080 pixels from 0 at scale 2 with a margin of 12 give a view from 12 to 528.
    view = {glm::vec2(pixels.x, bottom) / pixelsPerUnit + margin,
            glm::vec2(pixels.x + pixels.z, top) / pixelsPerUnit - margin};
    return true;
}

// Collects the boxes the layout keeps clear. The vector is reused from frame to frame, so it is
// emptied first, and it stays empty while the screen canvas is off.
void UICardPlacement::OtherControls(float pixelsPerUnit, std::vector<PanelBox>& boxes) {
    boxes.clear();
    const Platform::Canvas* onScreen = screen.Get();
    if (!onScreen || !onScreen->Enabled()) return;
    if (!screenButtonsFound) {
        // The screen's controls are made with it: looked up once.
        std::vector<Platform::Button*> found;
        onScreen->GetGameObject().GetComponentsInChildren<Platform::Button>(found, true);
        for (Platform::Button* b : found) {
            const Platform::GameObject& o = b->GetGameObject();
            // Buttons inside the bars are left out because the free view already ends at the bars.
            const bool inBar = (topBar.Get() && o.IsChildOf(topBar->GetGameObject())) ||
                               (bottomBar.Get() && o.IsChildOf(bottomBar->GetGameObject()));
            if (!inBar) screenButtons.emplace_back(b);
        }
        screenButtonsFound = true;
    }
    // The list of buttons is found once, but whether each is shown is asked on every call, so one
    // that appears later counts from then on. Corners 0 and 2 are opposite and serve as min and
    // max.
    auto add = [&](const Platform::UiRect* rect) {
        if (!rect || !rect->GetGameObject().ActiveInHierarchy()) return;
        const auto corners = rect->WorldCorners();
        boxes.push_back({glm::vec2(corners[0]) / pixelsPerUnit, glm::vec2(corners[2]) / pixelsPerUnit});
    };
    for (const auto& ref : screenButtons) {
        const Platform::Button* b = ref.Get();
        add(b ? b->GetGameObject().GetComponent<Platform::UiRect>() : nullptr);
    }
    for (const auto& ref : keepClear) add(ref.Get());
}

void UICardPlacement::Arrange() {
    PanelBox cardBox, view;
    float pixelsPerUnit = 1, pixelsPerWorld = 1;
    if (!Measure(cardBox, view, pixelsPerUnit, pixelsPerWorld)) return;
    Platform::Button* buttons[PanelControlCount] = {ConfirmButton.Get(), RotateCWButton.Get(), RotateCCWButton.Get(),
                                                    LayerUpButton.Get(), LayerDownButton.Get()};
    Arranged& now = measuring;
    now.card = cardBox;
    now.view = view;
    OtherControls(pixelsPerUnit, now.others);
    for (int i = 0; i < PanelControlCount; ++i)
        now.shown[static_cast<size_t>(i)] = buttons[i] && buttons[i]->GetGameObject().ActiveSelf();
    const Platform::GameObject* notePanel = refusalPanel.Get();
    now.note = notePanel && notePanel->ActiveSelf();
    // Nothing moved on screen: nothing is written, so the frame stays the one shown.
    if (arranged && *arranged == now) return;
    arranged = now;

    // One panel unit is one unit of the screen's canvas, wherever the camera stands.
    Platform::Transform& t = GetTransform();
    const glm::vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1);
    // With 2 pixels to a canvas unit and 160 to a world unit, a panel unit is 2 / 160 = 0.0125
    // world units. Dividing by the parent's scale cancels it: under a parent scaled 0.5 the local
    // scale becomes 0.025.
    const float worldPerUnit = pixelsPerUnit / pixelsPerWorld;
    t.SetLocalScale(glm::vec3(worldPerUnit / parentScale.x, worldPerUnit / parentScale.y, 1));
    if (Platform::UiRect* rect = GetComponent<Platform::UiRect>())
        Pellmont::RectExtensions::SetSize(*rect, cardBox.Size().x, cardBox.Size().y);

    PanelLayoutAsk& ask = layoutAsk;
    ask.card = cardBox;
    ask.view = view;
    ask.button = buttonSize;
    ask.gap = buttonGap;
    ask.shown = now.shown;
    // No wider than the view: a narrow phone gets a taller note instead.
    const glm::vec2 note{std::min(noteSize.x, view.Size().x), noteSize.y};
    ask.note = now.note ? std::optional(note) : std::nullopt;
    ask.keepClear = now.others;
    const PanelLayout layout = LayOutPanel(ask, layoutRoom);
    const Platform::Canvas* world = canvas.Get();
    const Platform::Camera* camera = world ? world->GetCamera() : Platform::Camera::Main();
    // The camera needs no null test here, since Measure succeeded with the same choice of camera.
    // Layout centres are screen positions while the children are placed from the panel, so origin
    // is taken off: a centre at x 300 with the panel at 250 gives 50.
    const glm::vec2 origin = glm::vec2(camera->WorldToScreenPoint(t.Position())) / pixelsPerUnit;
    auto place = [&](Platform::GameObject* o, glm::vec2 centre, glm::vec2 size) {
        Platform::UiRect* rect = o ? o->GetComponent<Platform::UiRect>() : nullptr;
        if (!rect) return;
        // Anchors and pivot in the middle make the size delta the full size and let the anchored
        // position place the rect's centre, however the object was authored.
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->SetPivot(glm::vec2(0.5f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre - origin);
    };
    for (int i = 0; i < PanelControlCount; ++i) {
        // A hidden button keeps its old place; showing it changes now.shown, which brings Arrange
        // back here.
        if (now.shown[static_cast<size_t>(i)])
            place(&buttons[i]->GetGameObject(), layout.centres[static_cast<size_t>(i)], glm::vec2(buttonSize));
    }
    if (now.note) {
        place(refusalPanel.Get(), layout.noteCentre, layout.noteSize);
        Platform::TextLabel* label = refusalText.Get();
        // Runs after place, so that the text is fitted to the panel's new size.
        if (UIFitText* fit = label ? label->GetGameObject().GetComponent<UIFitText>() : nullptr) fit->Fit();
    }
}

// True means this rest is dealt with, whether or not the camera had to move; false asks Judge to
// try again next frame. With no pan input or nothing to measure there is nothing to steer, which
// also counts as done.
bool UICardPlacement::FollowCard() {
    const Platform::Canvas* world = canvas.Get();
    Platform::Camera* camera = world ? world->GetCamera() : Platform::Camera::Main();
    CameraPanInput* pan = camera ? camera->GetComponent<CameraPanInput>() : nullptr;
    if (!pan) return true;
    // Only over the table's own screen (another may frame the table its way), and not while
    // the finger has the table: once it lets go.
    const Platform::Canvas* onScreen = screen.Get();
    if (!onScreen || !onScreen->Enabled() || pan->Panning()) return false;
    PanelBox cardBox, view;
    float pixelsPerUnit = 1, pixelsPerWorld = 1;
    if (!Measure(cardBox, view, pixelsPerUnit, pixelsPerWorld)) return true;
    // Where the card will stand once the camera reaches the target it glides to now.
    const glm::vec2 glide = (glm::vec2(camera->GetTransform().Position()) - glm::vec2(pan->TargetPosition())) *
                            pixelsPerWorld / pixelsPerUnit;
    cardBox = {cardBox.min + glide, cardBox.max + glide};
    const glm::vec2 shift = ShiftIntoView(cardBox, view);
    // The camera moves against the shift: to bring the card 40 units right at the same scales, the
    // target goes 40 * 2 / 160 = 0.5 world units left. It starts from the target, not the current
    // position, to keep the rest of the glide.
    if (shift != glm::vec2(0))
        pan->SetPosition(glm::vec2(pan->TargetPosition()) - shift * pixelsPerUnit / pixelsPerWorld);
    return true;
}

// True leaves the refusal alone; Judge only gets that far after an earlier false has cleared it.
void UICardPlacement::SetConfirmUsable(bool usable) {
    if (Platform::Button* b = ConfirmButton.Get(); b && b->Interactable() != usable) b->SetInteractable(usable);
    if (!usable) SetRefusal({});
}

void UICardPlacement::SetRefusal(const std::string& text) {
    Platform::TextLabel* label = refusalText.Get();
    // An unchanged text touches neither label nor panel. The panel therefore switches here only
    // along with the text, and ShowRefusalElsewhere has to switch it when the flag changes.
    if (!label || label->Text() == text) return;
    label->SetText(text);
    if (Platform::GameObject* panel = refusalPanel.Get()) panel->SetActive(!text.empty() && !refusalElsewhere);
}

void UICardPlacement::ShowRefusalElsewhere(bool elsewhere) {
    if (refusalElsewhere == elsewhere) return;
    refusalElsewhere = elsewhere;
    const Platform::TextLabel* label = refusalText.Get();
    if (Platform::GameObject* panel = refusalPanel.Get())
        panel->SetActive(label && !label->Text().empty() && !elsewhere);
}

void UICardPlacement::Confirm() {
    Card* c = card.Get();
    if (!c) return;
    if (c->IsLocked()) {
        c->UnlockPlacement();
    } else {
        Actions::ConfirmPose(*c);
    }
    // ShowControls asks the card for its lock again, so the buttons follow what the action
    // actually did.
    ShowControls();
}

// A locked card loses its turn and layer buttons; Confirm is left alone apart from its colour, as
// it is also the way to unlock.
void UICardPlacement::ShowControls() {
    const Card* c = card.Get();
    const bool locked = c && c->IsLocked();
    if (Platform::Image* image = confirmButtonImage.Get()) image->SetColor(locked ? confirmLockedColor : confirmUnlockedColor);
    ShowButton(RotateCWButton.Get(), !locked);
    ShowButton(RotateCCWButton.Get(), !locked);
    ShowButton(LayerUpButton.Get(), !locked && layersEnabled);
    ShowButton(LayerDownButton.Get(), !locked && layersEnabled);
    if (!locked && layersEnabled) UpdateLayerButtons();
}

void UICardPlacement::RotateCW() {
    if (CardOrientation* o = orientation.Get()) o->Rotate(1);
}

void UICardPlacement::RotateCCW() {
    if (CardOrientation* o = orientation.Get()) o->Rotate(-1);
}

void UICardPlacement::LayerUp() {
    if (CardOrientation* o = orientation.Get()) o->MoveToTop();
    // Refreshed here because OrientationChanged does not touch the layer buttons.
    UpdateLayerButtons();
}

void UICardPlacement::LayerDown() {
    if (CardOrientation* o = orientation.Get()) o->MoveToBottom();
    UpdateLayerButtons();
}

void UICardPlacement::UpdateLayerButtons() {
    const InventoryOrder* order = GetComponentInParent<InventoryOrder>();
    const CardOrientation* o = orientation.Get();
    if (!order || !o) return;
    // Layers count from 0: of three, layer 2 turns Layer Up off and layer 0 turns Layer Down off.
    // With a single layer both are off.
    if (Platform::Button* b = LayerUpButton.Get()) b->SetInteractable(o->Layer() < order->Layers() - 1);
    if (Platform::Button* b = LayerDownButton.Get()) b->SetInteractable(o->Layer() > 0);
}

void UICardPlacement::OrientationChanged() {
    // The panel stays upright on a turned card; Arrange sizes it to the card as it lies now.
    GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // Restarts the wait directly, so a signalled change that leaves position and rotation equal is
    // judged anew too; Judge's own comparison would not notice it.
    SetConfirmUsable(false);
    checked = false;
    restingSince = Platform::Time::SinceStart();
}

}  // namespace Bagwright
