// Where each screen's controls lie in the scene: the builders name them from these paths, and the
// tests, the autoplay and the coach's follower find them by the same ones, so a control that
// moves or is renamed moves for all of them at once.
#pragma once

#include <string>
#include <string_view>

namespace Bagwright::Paths {

/// The name the builder gives the object at `path`: its last part.
inline std::string Name(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

namespace Title {
inline constexpr const char* Screen = "UI/TitleScreen";
inline constexpr const char* Modes = "UI/TitleScreen/ModeButtons";
inline constexpr const char* Continue = "UI/TitleScreen/ModeButtons/ContinueButton";
inline constexpr const char* Learn = "UI/TitleScreen/ModeButtons/LearnButton";
inline constexpr const char* SingleGame = "UI/TitleScreen/ModeButtons/SingleGameButton";
inline constexpr const char* Campaign = "UI/TitleScreen/ModeButtons/CampaignButton";
inline constexpr const char* Records = "UI/TitleScreen/RecordsButton";
inline constexpr const char* Help = "UI/TitleScreen/HelpButton";
inline constexpr const char* Settings = "UI/TitleScreen/SettingsButton";
inline constexpr const char* Art = "UI/TitleScreen/TitleArt";
}  // namespace Title

}  // namespace Bagwright::Paths
