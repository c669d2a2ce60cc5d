// PlacementHints: once a finger has taken up the card being placed, and while it stays unlocked,
// faint marks on the table show every lattice point where it would be legal as it is turned and
// layered now. They are worked out again only when the card turns, changes layer, or another
// card is laid. A preference turns them off.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/core/player_pref.h"
#include "framework/core/pm_behaviour.h"
#include "platform/render/sprite.h"
#include "platform/scene/ref.h"

namespace Platform {
class SpriteRenderer;
}

namespace Bagwright {

class Card;

class PlacementHints : public Pellmont::PMBehaviour {
public:
    /// The stored switch; on until the player turns it off.
    static inline const PlayerPref<bool> Shown{"placement_hints", true};
    static bool Wanted();
    static void SetWanted(bool on);

    /// Authored: the mark's picture, its world size and opacity.
    Platform::Sprite mark;
    float markSize = 0.45f;
    float opacity = 0.55f;
    /// Drawn over the laid cards, under the panel of the card being placed.
    int sortOrder = 30000;

    /// The points shown now (empty while hidden).
    const std::vector<glm::vec2>& Spots() const { return spots; }

protected:
    void OnAfterFrame() override;

private:
    struct Key {
        const Card* card = nullptr;
        glm::quat rotation{1, 0, 0, 0};
        int layer = 0;
        const void* requirement = nullptr;
        size_t laid = 0;
        bool operator==(const Key&) const = default;
    };
    void Show(bool on);
    void Place();

    std::vector<glm::vec2> spots;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> marks;
    Key shownFor;
    Platform::Ref<const Card> held;
    bool shown = false;
};

}  // namespace Bagwright
