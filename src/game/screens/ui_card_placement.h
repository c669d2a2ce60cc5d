// UICardPlacement: the panel of buttons that travels with the card being placed: confirm (lock
// or unlock), the two quarter turns and the two layer moves. Confirm becomes usable once the
// card has stood still for a moment and the placement is legal; while it is not, the panel
// says why in a player's words.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/data/item.h"
#include "platform/render/color.h"
#include "platform/scene/ref.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class Card;
class CardOrientation;

class UICardPlacement : public Pellmont::PMBehaviour {
public:
    Platform::Ref<Platform::Button> ConfirmButton;
    Platform::Ref<Platform::Button> RotateCWButton;
    Platform::Ref<Platform::Button> RotateCCWButton;
    Platform::Ref<Platform::Button> LayerUpButton;
    Platform::Ref<Platform::Button> LayerDownButton;
    /// Owning it allows layering under a Have requirement.
    Platform::Ref<const Data::Item> hideRune;
    Platform::Ref<Platform::Image> confirmButtonImage;
    Platform::Color confirmUnlockedColor{1, 1, 1, 1};
    Platform::Color confirmLockedColor{0, 1, 0, 1};
    /// Authored, may be none: where the refusal of the pose is written.
    Platform::Ref<Platform::TextLabel> refusalText;
    /// Authored, may be none: shown exactly while there is a refusal to read.
    Platform::Ref<Platform::GameObject> refusalPanel;

    static constexpr float validateDelay = 0.1f;
    /// Said instead of the pose's refusal when no turn, layer or spot would do.
    static constexpr const char* NoRoomText = "Fits nowhere on your table: tap Put back";

    bool LayersEnabled() const { return layersEnabled; }

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Confirm();
    void RotateCW();
    void RotateCCW();
    void LayerUp();
    void LayerDown();
    void OrientationChanged();
    void UpdateLayerButtons();
    void SetConfirmUsable(bool usable);
    void SetRefusal(const std::string& text);
    void ShowControls();

    /// Where and how the card lies: a change of either is a new pose to judge.
    struct Pose {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        bool operator==(const Pose&) const = default;
    };

    Platform::Ref<Card> card;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<CardOrientation> orientation;
    glm::vec2 startSize{0};
    Pose lastPose;
    float restingSince = 0;
    /// The pose at rest has been judged.
    bool checked = false;
    bool roomKnown = false;
    bool fitsNowhere = false;
    bool layersEnabled = false;
};

}  // namespace Bagwright
