// The squire carousel: the chosen sets' squires in the game's own random order, spun by itself
// at first, coming to rest on a portrait that grows and shows its details; the player may drag
// it on to another. Continue recruits the portrait shown enlarged, and only while the carousel
// is at rest; the stacking variant recruits twice on the same screen.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/shared_audio_clip.h"
#include "game/data/squire.h"
#include "game/screens/screen_interfaces.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/wrapping_list.h"

namespace Bagwright {

namespace Data {
class Board;
}
class UICarouselCenterOnElement;
class UISquireInfoScreen;
class UISquireSelectionFlair;

class UISquireSelectionScreen : public Pellmont::PMBehaviour, public IUpdatableScreen, public IDisableableScreen {
public:
    static constexpr float EnlargedScale = 1.5f;

    std::vector<Platform::Ref<const Data::Squire>> baseSquires;
    std::vector<Platform::Ref<const Data::Squire>> glimmerfallSquires;
    Platform::Ref<const Data::Squire> zizuSquire;
    /// One entry per portrait.
    std::vector<Platform::Ref<const Data::Squire>> Squires;
    std::vector<Platform::Ref<Platform::GameObject>> UISquires;
    /// One portrait: an image, a UISquireSelectionSquire and its badge.
    Platform::ObjectTemplate UISquireTemplate;
    Platform::Ref<Platform::UiRect> SquireCarosel;
    Platform::Ref<UISquireInfoScreen> squireInfo;
    Platform::Ref<Platform::Button> continueButton;
    Platform::Ref<Platform::WrappingList> endlessList;
    Platform::Ref<Platform::HorizontalLayout> horizontalLayout;
    Platform::Ref<Platform::SizeFitter> sizeFitter;
    Platform::Ref<Platform::ScrollView> scrollView;
    Platform::Ref<UICarouselCenterOnElement> centerElement;
    /// Marker of the carousel's centre line.
    Platform::Ref<Platform::UiRect> center;
    Platform::Ref<Platform::UiGroup> carouselInputGroup;
    Platform::Ref<Platform::TextLabel> squireStackingIndicator;
    int minimumSquiresInCarousel = 8;
    float spinDelay = 1;
    float scaleTime = 0.5f;
    Platform::Ref<UISquireSelectionFlair> flair;
    /// The click as portraits pass the centre; none plays no sound.
    Platform::Ref<const Data::SharedAudioClip> click;
    Platform::Ref<Platform::AudioSource> source;
    /// Normalised scroll distance between clicks; 0 makes it one portrait's step.
    float clickAmount = 0;
    float minClickSpacing = 0.05f;

    void UpdateUI() override;
    void DisableScreen() override;
    std::vector<Platform::Ref<const Data::Squire>> PopulateSquireList() const;
    void SelectCenterSquire();
    void Carousel_Swiped(glm::vec2 position);
    void Continue_Clicked();
    Data::Board* board() const;

    /// The squire of the portrait shown enlarged (chosen), or none while the carousel moves.
    const Data::Squire* SelectedSquire() const;
    Platform::GameObject* SelectedPortrait() const { return selectedSquireObj.Get(); }
    bool CenterSquireScaled() const { return centerSquireScaled; }
    /// Continue recruits now: a portrait is chosen and the carousel rests.
    bool CanRecruit() const;
    int ClicksPlayed() const { return clicksPlayed; }

    /// From the portrait tapped to be centred, else the nearest portrait, to the centre line, in
    /// the carousel's units (a tie goes to the even index); none without portraits.
    std::optional<float> CentreOffset() const;
    /// A side portrait tapped: the carousel glides it onto the centre line and chooses it. Not
    /// while the carousel spins or once a squire is recruited.
    void BringToCentre(Platform::GameObject& portrait);
    /// A drag takes over from a glide to a tapped portrait.
    void CancelCentring() { centreTarget.Reset(); }
    /// Moves the carousel's content by `dx`, telling its listeners at once.
    void MoveCarousel(float dx);

protected:
    void AddEventListeners() override;
    void OnFrame() override;

private:
    /// Seeds the carousel's order from the deal and the choice being made.
    uint64_t OrderSeed() const;
    Platform::Routine SpinAfterDelay();
    Platform::Routine ScaleCenterSquireUp(Platform::Ref<Platform::GameObject> portrait);
    Platform::Routine ScaleCenterSquireDown(Platform::Ref<Platform::GameObject> portrait);
    void StopRoutines();
    void RemovePortraits();
    void Deselect();
    void PlayClick();
    float PortraitX(const Platform::GameObject& portrait) const;
    float CentreX() const;

    float timeSinceLastClick = 0, oldHorizontalPosition = 0, positionDelta = 0;
    Platform::Ref<const Data::Squire> selectedSquire;
    Platform::Ref<Platform::GameObject> selectedSquireObj;
    Platform::Ref<Platform::GameObject> centreTarget;
    bool centerSquireScaling = false;
    bool centerSquireScaled = false;
    Platform::RoutineHandle spinRoutine, growRoutine, shrinkRoutine;
    Platform::Ref<Platform::GameObject> shrinking;
    Platform::Connection swipedListener, continueListener;
    /// Where the carousel's row stood when the squire was chosen, and how far it may drift in
    /// rounding before that counts as moving on.
    float selectedAt = 0;
    static constexpr float MoveTolerance = 0.5f;
    float clickStep = 0;
    int clicksPlayed = 0;
};

}  // namespace Bagwright
