// The game's vocabulary: rule numbers, format strings and the enumerations that rules, tableau
// and screens share. Enumeration numbers are stored in preferences and content, so they never
// change.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/core/player_pref.h"
#include "platform/scene/enum_names.h"

namespace Bagwright::Constants {

/// Cap on open-ended clean-up loops.
inline constexpr int LOOP_MAX = 10000;
/// Signed scores: "+3", "-1", "0".
inline constexpr std::string_view PlusMinusSignFormat = "+#;-#;0";

namespace Rules {
/// Loot piles; pile 0 is the left one, pile 1 the right one.
inline constexpr int MaxActiveLoot = 2;
inline constexpr int DefaultWinScore = 25;
/// Cards each player places before the first story.
inline constexpr int StartingCards = 2;
/// Players at one table, as the setup offers them.
inline constexpr int MaxPlayers = 4;
/// Squires each player recruits: one, or two in the stacking variant.
inline constexpr int SquiresPerPlayer(bool stacking) { return stacking ? 2 : 1; }
/// The totals of a solo game that earn the Bronze, Silver and Gold high scores, with one card
/// set and with both.
inline constexpr std::array<int, 3> HighScores = {26, 29, 31};
inline constexpr std::array<int, 3> StackedHighScores = {55, 57, 60};
/// The total of a solo game with one set that unlocks the expansion: its first high score.
inline constexpr int UnlockScore = std::min({HighScores[0], HighScores[1], HighScores[2]});
}  // namespace Rules

namespace Audio {
/// Mixer level in decibels that means silent.
inline constexpr float MutedVolume = -80.0f;

namespace MainMixer {
inline constexpr std::string_view MasterVolume = "master_volume";
inline constexpr std::string_view MusicVolume = "music_volume";
}  // namespace MainMixer

namespace Prefs {
inline constexpr std::string_view mutedSuffix = "_muted";
/// The mute switches; their keys are the mixer parameter names followed by mutedSuffix.
inline const PlayerPref<bool> MasterMuted{std::string(MainMixer::MasterVolume) + std::string(mutedSuffix), false};
inline const PlayerPref<bool> MusicMuted{std::string(MainMixer::MusicVolume) + std::string(mutedSuffix), false};
}  // namespace Prefs
}  // namespace Audio

enum class Set : int32_t { BagwrightBase = 0, Glimmerfall = 1 };
/// Quarter turns; the angle in degrees is the value times 90.
enum class ItemOrientation : int32_t { Zero = 0, Ninety = 1, OneEighty = 2, TwoSeventy = 3 };
/// Each type's names, icon and glow are its row in item_types.h.
enum class ItemType : int32_t {
    None = -1,
    Weapon = 0,
    Armour = 1,
    Magic = 2,
    Valuable = 3,
    Junk = 4,
    Potion = 5,
    Rune = 6,
};
enum class StoryType : int32_t { Quest = 0, Encounter = 1, Dungeon = 2 };
enum class AdjacentRule : int32_t { Identical = 0, AnyMatching = 1, Type = 2 };
/// The member names are also the option labels of the story screen ("Use: 2").
enum class RequirementType : int32_t { Use = 0, Have = 1 };
/// A larger value is a better medal.
enum class Medal : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
enum class SquireMode : int32_t { Single = 0, Stacked = 1 };
/// Each kind's label, colour and places are its row in point_kinds.h.
enum class PointType : int32_t { Adjacent = 0, Junk = 1, Item = 2, Quest = 3 };
enum class UnlockType : int32_t { Zizu = 0, Glimmerfall = 1 };

}  // namespace Bagwright::Constants

namespace Platform {

template <>
struct EnumTable<Bagwright::Constants::Set> {
    using E = Bagwright::Constants::Set;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::BagwrightBase, "BagwrightBase"}, {E::Glimmerfall, "Glimmerfall"}};
};

template <>
struct EnumTable<Bagwright::Constants::ItemOrientation> {
    using E = Bagwright::Constants::ItemOrientation;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Zero, "Zero"}, {E::Ninety, "Ninety"}, {E::OneEighty, "OneEighty"}, {E::TwoSeventy, "TwoSeventy"}};
};

template <>
struct EnumTable<Bagwright::Constants::StoryType> {
    using E = Bagwright::Constants::StoryType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Quest, "Quest"}, {E::Encounter, "Encounter"}, {E::Dungeon, "Dungeon"}};
};

template <>
struct EnumTable<Bagwright::Constants::AdjacentRule> {
    using E = Bagwright::Constants::AdjacentRule;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Identical, "Identical"}, {E::AnyMatching, "AnyMatching"}, {E::Type, "Type"}};
};

template <>
struct EnumTable<Bagwright::Constants::RequirementType> {
    using E = Bagwright::Constants::RequirementType;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Use, "Use"}, {E::Have, "Have"}};
};

template <>
struct EnumTable<Bagwright::Constants::Medal> {
    using E = Bagwright::Constants::Medal;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Bronze, "Bronze"}, {E::Silver, "Silver"}, {E::Gold, "Gold"}};
};

template <>
struct EnumTable<Bagwright::Constants::SquireMode> {
    using E = Bagwright::Constants::SquireMode;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Single, "Single"}, {E::Stacked, "Stacked"}};
};

template <>
struct EnumTable<Bagwright::Constants::UnlockType> {
    using E = Bagwright::Constants::UnlockType;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Zizu, "Zizu"}, {E::Glimmerfall, "Glimmerfall"}};
};

}  // namespace Platform
