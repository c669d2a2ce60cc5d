/*
 * Runs the carousel from which a squire is recruited. UpdateUI discards the previous carousel,
 * builds a new one and starts its spin; SelectCenterSquire picks the portrait nearest the centre
 * line and fills the info panel; scrolling away from it undoes the choice through Deselect;
 * Continue_Clicked recruits it. These steps share the selection references, the grow and shrink
 * routines and the centring component, so each has to stop or reset what an earlier one left
 * running. Both the continue button and the recruiting step rely on CanRecruit.
 */
#include "game/screens/ui_squire_selection_screen.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "framework/presentation/reduce_motion.h"
#include "game/data/board.h"
#include "game/data/constants.h"
#include "game/data/player.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_actions.h"
#include "game/flow/squire_offer.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_carousel_center_on_element.h"
#include "game/screens/ui_squire_info_screen.h"
#include "game/screens/ui_squire_selection_flair.h"
#include "game/screens/ui_squire_selection_squire.h"
#include "platform/log/log.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rebuild.h"

namespace Bagwright {

using SquireRef = Platform::Ref<const Data::Squire>;

namespace {

glm::vec3 WorldCentre(const Platform::UiRect& rect) {
    const auto corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

Data::Board* UISquireSelectionScreen::board() const {
    BoardManager* boards = BoardManager::Instance();
    return boards ? boards->Board() : nullptr;
}

void UISquireSelectionScreen::AddEventListeners() {
    if (Platform::ScrollView* view = scrollView.Get())
        swipedListener = view->ValueChanged().Connect(*this, &UISquireSelectionScreen::Carousel_Swiped);
    if (Platform::Button* button = continueButton.Get())
        continueListener = button->Clicked().Connect(*this, &UISquireSelectionScreen::Continue_Clicked);
}

uint64_t UISquireSelectionScreen::OrderSeed() const {
    uint64_t choice = 0;
    TurnManager* turns = TurnManager::Instance();
    // Each player index owns two numbers and the squires already recruited pick between them:
    // index 1 with one squire gives 1 * 2 + 1 = 3. The numbers stay distinct only while a choosing
    // player has fewer than two squires. Without an active player the choice is 0.
    if (const Data::Player* player = turns ? turns->ActivePlayer() : nullptr)
        choice = uint64_t(std::max(0, turns->ActivePlayerIndex())) * 2 + player->Squires.size();
    // A full-avalanche mix, so neighbouring choices get unrelated orders.
    uint64_t x = Platform::Random::Game().State().seed ^ (0x73717569726573ull + choice * 0x9e3779b97f4a7c15ull);
    // The products wrap modulo 2^64, which unsigned arithmetic defines. Changing a constant or a
    // shift here changes the order that saved games show.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::vector<SquireRef> UISquireSelectionScreen::PopulateSquireList() const {
    // The order is part of the deal: drawn from the deal's seed and which choice this is, so it
    // neither shifts the game stream nor changes when a saved game shows the screen again.
    Platform::RandomStream order(OrderSeed());
    std::vector<SquireRef> list;
    for (const Data::Squire* squire : SquiresOffered({baseSquires, glimmerfallSquires, zizuSquire.Get()}, &order))
        list.emplace_back(squire);
    // Appending copies of an empty offer would never reach the minimum, only use up the loop
    // limit.
    if (list.empty()) return list;
    // The carousel loops: it repeats the offer until it holds enough portraits to go round.
    const std::vector<SquireRef> once = list;
    // Whole copies are appended, so an offer of 5 with a minimum of 12 grows to 10 and then 15.
    // They come from a separate copy because a vector may not insert a range of itself.
    for (int appended = 0; list.size() < size_t(std::max(1, minimumSquiresInCarousel)) && appended < Constants::LOOP_MAX;
         ++appended)
        list.insert(list.end(), once.begin(), once.end());
    return list;
}

void UISquireSelectionScreen::StopRoutines() {
    // Handles are emptied as well as stopped, since Deselect takes a handle that is set to mean a
    // routine still running.
    for (Platform::RoutineHandle* handle : {&spinRoutine, &growRoutine, &shrinkRoutine}) {
        if (*handle) StopRoutine(*handle);
        *handle = {};
    }
    centerSquireScaling = false;
}

void UISquireSelectionScreen::RemovePortraits() {
    while (!UISquires.empty()) {
        if (Platform::GameObject* portrait = UISquires.back().Get()) {
            // Detached first so that the old portraits no longer count in the row when UpdateUI
            // rebuilds its layout in the same call.
            portrait->SetParent(nullptr);
            GetScene().Destroy(*portrait);
        }
        UISquires.pop_back();
    }
}

void UISquireSelectionScreen::UpdateUI() {
    // Nothing of an earlier carousel survives: its routines, its choice, its enlarged portrait.
    StopRoutines();
    selectedSquire.Reset();
    selectedSquireObj.Reset();
    centreTarget.Reset();
    shrinking.Reset();
    centerSquireScaled = false;
    if (UISquireSelectionFlair* f = flair.Get()) f->SetActive(false);
    if (UICarouselCenterOnElement* c = centerElement.Get()) {
        c->active = false;
        c->squireSelected = false;
    }
    // An empty list hides the panel until SelectCenterSquire fills it again.
    if (UISquireInfoScreen* info = squireInfo.Get()) info->UpdateUI(std::vector<const Data::Squire*>{});

    Squires = PopulateSquireList();
    RemovePortraits();
    Platform::UiRect* row = SquireCarosel.Get();
    // Portraits and Squires correspond by index. Without a row or a template none are made, and
    // the method returns before any spin starts.
    while (row && UISquires.size() < Squires.size() && UISquireTemplate)
        UISquires.emplace_back(&GetScene().Instantiate(UISquireTemplate, &row->GetGameObject()));
    if (UICarouselCenterOnElement* c = centerElement.Get()) c->numberOfElements = static_cast<int>(UISquires.size());
    for (size_t i = 0; i < UISquires.size() && i < Squires.size(); ++i) {
        Platform::GameObject* portrait = UISquires[i].Get();
        const Data::Squire* squire = Squires[i].Get();
        if (!portrait || !squire) continue;
        if (Platform::Image* image = portrait->GetComponent<Platform::Image>())
            image->SetSprite(Platform::Sprite::FromTexture(squire->Image()));
        if (UISquireSelectionSquire* entry = portrait->GetComponentInChildren<UISquireSelectionSquire>(true)) {
            entry->Screen = this;
            // SelectCenterSquire reads the squire back from this entry, not from the index in
            // Squires.
            entry->Squire = squire;
            if (Platform::Image* badge = entry->Badge.Get()) {
                badge->GetGameObject().SetActive(squire->Hired());
                if (squire->Hired()) badge->SetSprite(Platform::Sprite::FromTexture(squire->BadgeImage()));
            }
        }
    }

    if (Platform::Button* button = continueButton.Get()) button->SetInteractable(false);
    // Layout and fitter are switched on for the rebuild just below, which has to place the
    // portraits before anything measures them.
    if (Platform::HorizontalLayout* layout = horizontalLayout.Get()) layout->SetEnabled(true);
    if (Platform::SizeFitter* fitter = sizeFitter.Get()) fitter->SetEnabled(true);
    if (row) {
        row->SetAnchoredPosition({0, row->AnchoredPosition().y});
        Platform::LayoutRebuild::Now(*row);
    }
    if (Platform::WrappingList* list = endlessList.Get()) {
        std::vector<Platform::GameObject*> objects;
        for (const auto& p : UISquires) objects.push_back(p.Get());
        list->Init(objects);
        // The first portrait starts on the centre line.
        if (const std::optional<float> offset = CentreOffset()) MoveCarousel(*offset);
        clickStep = 0;
        if (Platform::ScrollView* view = scrollView.Get(); view && row && view->Viewport()) {
            // Converts the list's step into the normalised units of the scroll view: a step of 200
            // on a row 1500 wide behind a viewport of 500 gives 200 / 1000 = 0.2. Without a
            // positive range it stays 0, and swiping then clicks only if clickAmount is set.
            const float range = row->Size().x - view->Viewport()->Size().x;
            if (range > 0) clickStep = std::abs(list->Step()) / range;
        }
    }
    if (Platform::TextLabel* indicator = squireStackingIndicator.Get()) {
        TurnManager* turns = TurnManager::Instance();
        const Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
        const size_t recruited = player ? player->Squires.size() : 0;
        indicator->SetText(BoardWizard::Instance().StackingVariant ? "Selecting squire #" + std::to_string(recruited + 1)
                                                                   : "");
    }
    // Reset only after MoveCarousel, whose scroll change may already have reached Carousel_Swiped;
    // the jump to the starting place must not count as a swipe.
    positionDelta = 0;
    timeSinceLastClick = 0;
    if (Platform::ScrollView* view = scrollView.Get()) oldHorizontalPosition = view->HorizontalNormalizedPosition();
    // SelectCenterSquire sets this back to true once a portrait has been chosen.
    if (Platform::UiGroup* group = carouselInputGroup.Get()) group->SetBlocksTouches(false);
    if (UISquires.empty()) return;
    // Without motion the carousel comes to rest where it stands, on the next frame.
    if (Pellmont::Animation::ReduceMotion::On()) {
        if (UICarouselCenterOnElement* c = centerElement.Get()) c->Spin();
    } else {
        spinRoutine = StartRoutine(SpinAfterDelay());
    }
}

// Stops what is moving but leaves the portraits and the selection in place; the next UpdateUI
// clears those.
void UISquireSelectionScreen::DisableScreen() {
    StopRoutines();
    if (Platform::WrappingList* list = endlessList.Get()) list->SetEnabled(false);
    if (UICarouselCenterOnElement* c = centerElement.Get()) c->active = false;
}

Platform::Routine UISquireSelectionScreen::SpinAfterDelay() {
    co_await Platform::Seconds{spinDelay};
    // Emptied before the spin because this routine is about to end, and StopRoutines should not
    // find a handle to it afterwards.
    spinRoutine = {};
    if (UICarouselCenterOnElement* c = centerElement.Get()) c->Spin();
}

// Measured in the space of the row's parent, which does not scroll with the row. CentreX uses the
// same space, so their difference is directly the distance the row has to move. A missing part
// gives 0.
float UISquireSelectionScreen::PortraitX(const Platform::GameObject& portrait) const {
    const Platform::UiRect* rect = portrait.GetComponent<Platform::UiRect>();
    const Platform::UiRect* row = SquireCarosel.Get();
    const Platform::Transform* parent = row ? row->GetTransform().Parent() : nullptr;
    if (!rect || !parent) return 0;
    return parent->InverseTransformPoint(WorldCentre(*rect)).x;
}

float UISquireSelectionScreen::CentreX() const {
    const Platform::UiRect* marker = center.Get();
    const Platform::UiRect* row = SquireCarosel.Get();
    const Platform::Transform* parent = row ? row->GetTransform().Parent() : nullptr;
    if (!marker || !parent) return 0;
    return parent->InverseTransformPoint(WorldCentre(*marker)).x;
}

std::optional<float> UISquireSelectionScreen::CentreOffset() const {
    // A portrait requested through BringToCentre takes precedence over the nearest one until
    // SelectCenterSquire clears the request. A positive result means the row has to move right.
    if (const Platform::GameObject* target = centreTarget.Get()) return CentreX() - PortraitX(*target);
    std::optional<float> best;
    size_t bestIndex = 0;
    const float centre = CentreX();
    for (size_t i = 0; i < UISquires.size(); ++i) {
        const Platform::GameObject* portrait = UISquires[i].Get();
        if (!portrait) continue;
        const float offset = centre - PortraitX(*portrait);
        const float distance = std::abs(offset);
        // Two portraits can stand equally far on both sides of the centre, say at offsets 100 and
        // -100, where rounding could tip the choice from frame to frame. Within 0.001 an even
        // index replaces an odd one; otherwise the first found stays.
        const bool tie = best && std::abs(distance - std::abs(*best)) < 1e-3f;
        if (!best || (tie ? (i % 2 == 0 && bestIndex % 2 == 1) : distance < std::abs(*best))) {
            best = offset;
            bestIndex = i;
        }
    }
    return best;
}

void UISquireSelectionScreen::MoveCarousel(float dx) {
    Platform::ScrollView* view = scrollView.Get();
    Platform::UiRect* row = SquireCarosel.Get();
    if (!view || !row || !view->Viewport()) return;
    const float range = row->Size().x - view->Viewport()->Size().x;
    // A row no wider than its viewport has no scroll range to divide by, so it is shifted
    // directly.
    if (range <= 0) {
        row->SetAnchoredPosition(row->AnchoredPosition() + glm::vec2(dx, 0));
        return;
    }
    // A higher normalised position moves the row left, hence the minus: moving 50 to the right
    // over a range of 1000 lowers the position by 0.05.
    view->SetHorizontalNormalizedPosition(view->HorizontalNormalizedPosition() - dx / range);
}

const Data::Squire* UISquireSelectionScreen::SelectedSquire() const {
    // The choice counts only while its portrait reference still holds an object, even if the
    // squire's data is still set.
    return selectedSquireObj ? selectedSquire.Get() : nullptr;
}

bool UISquireSelectionScreen::CanRecruit() const {
    const UICarouselCenterOnElement* c = centerElement.Get();
    // A missing centring component rules out recruiting altogether, while a missing scroll view
    // merely counts as not being dragged.
    return SelectedSquire() && c && c->AtRest() && !(scrollView && scrollView->IsDragging());
}

void UISquireSelectionScreen::BringToCentre(Platform::GameObject& portrait) {
    UICarouselCenterOnElement* snapper = centerElement.Get();
    // Ignored while the centring component is inactive, and for the portrait already chosen, which
    // has nowhere to go.
    if (!snapper || !snapper->active || selectedSquireObj.Get() == &portrait) return;
    // Only a portrait of the present carousel can be a target; any other object would not move
    // along with the row, so the offset to it would not close.
    const bool ours = std::any_of(UISquires.begin(), UISquires.end(), [&](const auto& p) { return p.Get() == &portrait; });
    if (!ours) return;
    if (Platform::ScrollView* view = scrollView.Get()) view->StopMovement();
    // CentreOffset now measures to this portrait. The old selection is not undone here:
    // Carousel_Swiped does that once the row has moved beyond MoveTolerance.
    centreTarget = &portrait;
    snapper->squireSelected = false;
    if (Platform::Button* button = continueButton.Get()) button->SetInteractable(false);
}

void UISquireSelectionScreen::SelectCenterSquire() {
    centreTarget.Reset();
    const float centre = CentreX();
    Platform::GameObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& ref : UISquires) {
        Platform::GameObject* portrait = ref.Get();
        if (!portrait) continue;
        const float distance = std::abs(centre - PortraitX(*portrait));
        if (!nearest || distance < nearestDistance) {
            nearest = portrait;
            nearestDistance = distance;
        }
    }
    UISquireSelectionSquire* entry = nearest ? nearest->GetComponentInChildren<UISquireSelectionSquire>(true) : nullptr;
    if (!entry || !entry->Squire) return;
    selectedSquireObj = nearest;
    selectedSquire = entry->Squire;
    // Carousel_Swiped compares the row's position with this value to tell whether it has left the
    // chosen portrait.
    if (Platform::UiRect* row = SquireCarosel.Get()) selectedAt = row->AnchoredPosition().x;
    if (growRoutine) StopRoutine(growRoutine);
    growRoutine = {};
    // Reduced motion reaches the same end state as the routine, but within this call.
    if (Pellmont::Animation::ReduceMotion::On()) {
        if (UISquireSelectionFlair* f = flair.Get()) f->SetActive(true);
        selectedSquireObj->GetTransform().SetLocalScale(glm::vec3(EnlargedScale));
        centerSquireScaled = true;
    } else {
        growRoutine = StartRoutine(ScaleCenterSquireUp(selectedSquireObj));
    }
    PlayClick();
    if (UISquireInfoScreen* info = squireInfo.Get()) info->UpdateUI(std::vector<const Data::Squire*>{selectedSquire.Get()});
    // This may still be off if the carousel is not at rest or is being dragged; OnFrame asks again
    // while the selection lasts.
    if (Platform::Button* button = continueButton.Get()) button->SetInteractable(CanRecruit());
    if (Platform::UiGroup* group = carouselInputGroup.Get()) group->SetBlocksTouches(true);
}

void UISquireSelectionScreen::Deselect() {
    // Taken before the references are reset, because the shrinking below still needs the portrait.
    Platform::GameObject* portrait = selectedSquireObj.Get();
    selectedSquire.Reset();
    selectedSquireObj.Reset();
    if (growRoutine) StopRoutine(growRoutine);
    growRoutine = {};
    centerSquireScaling = false;
    centerSquireScaled = false;
    if (UICarouselCenterOnElement* c = centerElement.Get()) c->squireSelected = false;
    if (Platform::Button* button = continueButton.Get()) button->SetInteractable(false);
    if (!portrait) return;
    // Only one shrink runs at a time. The portrait whose shrink is cut short jumps to normal size,
    // or it would stay partly enlarged.
    if (shrinkRoutine) {
        StopRoutine(shrinkRoutine);
        if (Platform::GameObject* previous = shrinking.Get()) previous->GetTransform().SetLocalScale(glm::vec3(1));
    }
    if (Pellmont::Animation::ReduceMotion::On()) {
        if (UISquireSelectionFlair* f = flair.Get()) f->SetActive(false);
        portrait->GetTransform().SetLocalScale(glm::vec3(1));
        shrinkRoutine = {};
        return;
    }
    shrinking = portrait;
    shrinkRoutine = StartRoutine(ScaleCenterSquireDown(shrinking));
}

Platform::Routine UISquireSelectionScreen::ScaleCenterSquireUp(Platform::Ref<Platform::GameObject> portrait) {
    if (UISquireSelectionFlair* f = flair.Get()) f->SetActive(true);
    centerSquireScaling = true;
    for (float t = 0; t <= scaleTime; t += Platform::Time::DeltaTime()) {
        // Looked up again after each suspension, since the portrait may be destroyed between
        // frames.
        Platform::GameObject* p = portrait.Get();
        if (!p) break;
        Platform::Transform& transform = p->GetTransform();
        // A scaleTime of 0 still makes one pass with t at 0; the fallback of 1.0f then avoids 0 /
        // 0.
        transform.SetLocalScale(glm::mix(transform.LocalScale(), glm::vec3(EnlargedScale), scaleTime > 0 ? t / scaleTime : 1.0f));
        co_await Platform::NextFrame{};
    }
    // Emptied before the routine ends, so that a later Deselect does not try to stop a finished
    // one.
    growRoutine = {};
    centerSquireScaling = false;
    Platform::GameObject* p = portrait.Get();
    if (!p) co_return;
    // Frame times rarely add up to exactly scaleTime, so the loop may end short of the full size.
    p->GetTransform().SetLocalScale(glm::vec3(EnlargedScale));
    centerSquireScaled = true;
}

Platform::Routine UISquireSelectionScreen::ScaleCenterSquireDown(Platform::Ref<Platform::GameObject> portrait) {
    if (UISquireSelectionFlair* f = flair.Get()) f->SetActive(false);
    for (float t = 0; t <= scaleTime; t += Platform::Time::DeltaTime()) {
        Platform::GameObject* p = portrait.Get();
        if (!p) break;
        Platform::Transform& transform = p->GetTransform();
        // Each blend starts from the scale reached so far, so a growth broken off halfway shrinks
        // on without a jump. From 1.5, frames of a quarter of scaleTime give 1.375, 1.1875, about
        // 1.047 and 1.
        transform.SetLocalScale(glm::mix(transform.LocalScale(), glm::vec3(1), scaleTime > 0 ? t / scaleTime : 1.0f));
        co_await Platform::NextFrame{};
    }
    shrinkRoutine = {};
    shrinking.Reset();
    if (Platform::GameObject* p = portrait.Get()) p->GetTransform().SetLocalScale(glm::vec3(1));
}

void UISquireSelectionScreen::PlayClick() {
    // Counts the click even when there is no source or clip to sound it.
    ++clicksPlayed;
    Platform::AudioSource* player = source.Get();
    Platform::AudioClip* sound = click ? click->Audio() : nullptr;
    if (player && sound) player->PlayOneShot(sound);
}

void UISquireSelectionScreen::Carousel_Swiped(glm::vec2 position) {
    const float h = position.x;
    // Movement adds up with its sign, so swiping back and forth cancels out: going from 0.5 to 0.4
    // adds 0.1, and returning takes it away.
    positionDelta += oldHorizontalPosition - h;
    oldHorizontalPosition = h;
    timeSinceLastClick += Platform::Time::DeltaTime();
    const float amount = clickAmount > 0 ? clickAmount : clickStep;
    if (amount > 0) {
        // At most one step is taken off per call: with an amount of 0.1, a delta of 0.25 plays one
        // click and leaves 0.15 for the next event. A step that comes too soon after the last
        // click is used up silently, so fast swipes drop clicks and do not queue them.
        if (positionDelta > amount) {
            if (timeSinceLastClick > minClickSpacing) {
                PlayClick();
                timeSinceLastClick = 0;
            }
            positionDelta -= amount;
        } else if (positionDelta < -amount) {
            if (timeSinceLastClick > minClickSpacing) {
                PlayClick();
                timeSinceLastClick = 0;
            }
            positionDelta += amount;
        }
    }
    // A chosen squire stays chosen only while the carousel rests on it; the layout's rounding
    // is no movement.
    Platform::UiRect* row = SquireCarosel.Get();
    if (selectedSquireObj && row && std::abs(row->AnchoredPosition().x - selectedAt) > MoveTolerance) Deselect();
}

void UISquireSelectionScreen::OnFrame() {
    // Coming to rest or being dragged changes the answer without a call to this class, so it is
    // asked again each frame.
    if (Platform::Button* button = continueButton.Get(); button && selectedSquireObj)
        button->SetInteractable(CanRecruit());
}

void UISquireSelectionScreen::Continue_Clicked() {
    // Never while the carousel moves, and never with no squire shown.
    if (!CanRecruit()) return;
    // CanRecruit has just required a selected squire, so the pointer can be dereferenced below
    // without a check of its own.
    const Data::Squire* squire = SelectedSquire();
    // Switched off before recruiting, so BringToCentre ignores requests from here on; a second
    // choice goes through UpdateUI, which starts the spin anew.
    if (UICarouselCenterOnElement* c = centerElement.Get()) c->active = false;
    // The stacking variant's second squire is chosen on a fresh carousel.
    if (Actions::RecruitSquire(*squire) == Actions::Recruited::AnotherToCome) UpdateUI();
}

}  // namespace Bagwright
