// GameState: the phases a game moves through, in the order of their stored values.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/enum_names.h"

namespace Bagwright {

// Each number is written out, so a phase inserted in the list does not shift the stored values of
// the others.
enum class GameState : int32_t {
    Startup = 0,
    Init = 1,
    Setup = 2,
    SquireSelect = 3,
    InventorySelect = 4,
    Story = 5,
    CardPlacement = 6,
    NextPlayer = 7,
    PlayerScoring = 8,
    GameOver = 9,
    DrawNextStory = 10,
};

}  // namespace Bagwright

template <>
struct Platform::EnumTable<Bagwright::GameState> {
    using E = Bagwright::GameState;
    // Pairs each phase with the text of its name. The compiler does not check the table against
    // the enumeration, so a phase added or renamed above needs its row changed here too.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Startup, "Startup"},
        {E::Init, "Init"},
        {E::Setup, "Setup"},
        {E::SquireSelect, "SquireSelect"},
        {E::InventorySelect, "InventorySelect"},
        {E::Story, "Story"},
        {E::CardPlacement, "CardPlacement"},
        {E::NextPlayer, "NextPlayer"},
        {E::PlayerScoring, "PlayerScoring"},
        {E::GameOver, "GameOver"},
        {E::DrawNextStory, "DrawNextStory"},
    };
};
