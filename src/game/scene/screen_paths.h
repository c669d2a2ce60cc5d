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
// Each part between slashes is one object, from the UI root down. Builders use only the last part,
// through Name, so changing an earlier part here does not move the object: its builder must create
// it under the new parent too. A path without a slash comes back whole from Name, since npos + 1
// is 0.
inline constexpr const char* Screen = "UI/TitleScreen";
inline constexpr const char* Modes = "UI/TitleScreen/ModeButtons";
// The object exists under this path from the start but is inactive until a save is offered.
inline constexpr const char* Continue = "UI/TitleScreen/ModeButtons/ContinueButton";
inline constexpr const char* Learn = "UI/TitleScreen/ModeButtons/LearnButton";
inline constexpr const char* SingleGame = "UI/TitleScreen/ModeButtons/SingleGameButton";
inline constexpr const char* Campaign = "UI/TitleScreen/ModeButtons/CampaignButton";
// This and the three below hang on the screen itself, outside the ModeButtons column.
inline constexpr const char* Records = "UI/TitleScreen/RecordsButton";
inline constexpr const char* Help = "UI/TitleScreen/HelpButton";
inline constexpr const char* Settings = "UI/TitleScreen/SettingsButton";
inline constexpr const char* Art = "UI/TitleScreen/TitleArt";
}  // namespace Title

namespace PlayerCount {
inline constexpr const char* Screen = "UI/PlayerCountScreen";
// Players appends to this path, so 3 gives UI/PlayerCountScreen/CountButtons/Players3Button. The
// count is not checked against the buttons that exist.
inline constexpr const char* Buttons = "UI/PlayerCountScreen/CountButtons";
// Several screens have a BackButton, and Name gives the same word for each, so only the full path
// tells them apart.
inline constexpr const char* Back = "UI/PlayerCountScreen/BackButton";
/// The button for `count` players.
inline std::string Players(int count) { return std::string(Buttons) + "/Players" + std::to_string(count) + "Button"; }
}  // namespace PlayerCount

namespace Decks {
inline constexpr const char* Screen = "UI/DeckSelectScreen";
inline constexpr const char* Buttons = "UI/DeckSelectScreen/DeckButtons";
// The object names differ from the constants here and in the two below, so renaming a constant
// leaves the object's name as it was.
inline constexpr const char* Base = "UI/DeckSelectScreen/DeckButtons/BagwrightDeckButton";
inline constexpr const char* Expansion = "UI/DeckSelectScreen/DeckButtons/GlimmerfallDeckButton";
inline constexpr const char* Both = "UI/DeckSelectScreen/DeckButtons/CombinedDeckButton";
// A sibling of DeckButtons and not a child, so it is not found by searching among the buttons.
inline constexpr const char* UnlockTip = "UI/DeckSelectScreen/GlimmerfallUnlockTip";
inline constexpr const char* Back = "UI/DeckSelectScreen/BackButton";
}  // namespace Decks

namespace Stacking {
inline constexpr const char* Screen = "UI/StackingScreen";
inline constexpr const char* Buttons = "UI/StackingScreen/VariantButtons";
inline constexpr const char* Single = "UI/StackingScreen/VariantButtons/SingleSquireButton";
// The object is called StackingButton, although the constant is Two.
inline constexpr const char* Two = "UI/StackingScreen/VariantButtons/StackingButton";
inline constexpr const char* UnlockTip = "UI/StackingScreen/StackingUnlockTip";
inline constexpr const char* Back = "UI/StackingScreen/BackButton";
}  // namespace Stacking

namespace Summary {
// The screen's object is ConfirmScreen; Summary is the name of the panel inside it.
inline constexpr const char* Screen = "UI/ConfirmScreen";
inline constexpr const char* Panel = "UI/ConfirmScreen/Summary";
inline constexpr const char* Players = "UI/ConfirmScreen/Summary/PlayerCount";
inline constexpr const char* Variant = "UI/ConfirmScreen/Summary/SquireVariant";
inline constexpr const char* BasePicture = "UI/ConfirmScreen/Summary/BagwrightPicture";
inline constexpr const char* ExpansionPicture = "UI/ConfirmScreen/Summary/GlimmerfallPicture";
inline constexpr const char* BothPicture = "UI/ConfirmScreen/Summary/BothPicture";
inline constexpr const char* HowToWin = "UI/ConfirmScreen/Summary/HowToWin";
// Start and Back lie beside the panel, while the texts and pictures above are inside it.
inline constexpr const char* Start = "UI/ConfirmScreen/StartButton";
inline constexpr const char* Back = "UI/ConfirmScreen/BackButton";
}  // namespace Summary

namespace Records {
inline constexpr const char* Screen = "UI/RecordsScreen";
// The rows inside have no constants: Row names them, as in BestScoreValue under this panel.
inline constexpr const char* Summary = "UI/RecordsScreen/Summary";
// This is the panel around the chart. The drawing area is its child named Chart, and the bars are
// one level further down, as Bar0 and so on.
inline constexpr const char* Chart = "UI/RecordsScreen/ChartPanel";
inline constexpr const char* Message = "UI/RecordsScreen/Message";
inline constexpr const char* Reset = "UI/RecordsScreen/ResetRecordsButton";
inline constexpr const char* Details = "UI/RecordsScreen/DetailsButton";
inline constexpr const char* Back = "UI/RecordsScreen/BackButton";
}  // namespace Records

namespace RecordsDetails {
// A canvas of its own under UI and not a child of RecordsScreen, though the component on
// RecordsScreen holds its rows.
inline constexpr const char* Screen = "UI/RecordsDetailsScreen";
inline constexpr const char* Rows = "UI/RecordsDetailsScreen/Details";
inline constexpr const char* Back = "UI/RecordsDetailsScreen/BackButton";
}  // namespace RecordsDetails

namespace ResetQuestion {
// Also a separate canvas under UI, so it can be shown apart from the Records screen it belongs to.
inline constexpr const char* Screen = "UI/ResetRecordsQuestion";
inline constexpr const char* Keep = "UI/ResetRecordsQuestion/KeepButton";
inline constexpr const char* Reset = "UI/ResetRecordsQuestion/ResetButton";
}  // namespace ResetQuestion

namespace NewGameQuestion {
// BuildQuestion takes the names of this canvas and its two buttons from here.
inline constexpr const char* Screen = "UI/NewGameQuestion";
inline constexpr const char* NewGame = "UI/NewGameQuestion/NewGameButton";
inline constexpr const char* Back = "UI/NewGameQuestion/BackButton";
}  // namespace NewGameQuestion

}  // namespace Bagwright::Paths
