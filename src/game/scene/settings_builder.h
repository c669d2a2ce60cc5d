// The settings panel, the information panel, the scene's audio (the music player, the mixer,
// the sound pools) and the small widgets the screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Platform {
class AudioMixer;
class Button;
class GameObject;
class UiRect;
}  // namespace Platform

namespace Bagwright {

namespace Data {
class Info;
class SharedAudioClip;
}  // namespace Data

/// The records this area names, resolved once before the scene is built.
struct SettingsContent {
    const Data::SharedAudioClip* menuMusic = nullptr;
    const Data::SharedAudioClip* gameplayMusic = nullptr;
    const Data::SharedAudioClip* gameplayMusicGlimmerfall = nullptr;
    const Data::SharedAudioClip* gameoverMusic = nullptr;
    const Data::SharedAudioClip* victoryChime = nullptr;
    const Data::SharedAudioClip* buttonClick = nullptr;
    const Data::Info* howToPlay = nullptr;
    /// Every page of the help in reading order, how to play first.
    std::vector<const Data::Info*> helpPages;
};

SettingsContent ResolveSettings(SceneRecords& records);
void BuildSettings(SceneBuild& build, const SettingsContent& content);

/// The title's corner buttons: the settings panel (top right) and how to play (top left).
/// `compact` makes the settings button a square icon, for a bar with more to hold.
void AddTitleButtons(SceneBuild& build, Platform::GameObject& parent, bool compact = false);
// The settings button alone, in the top right corner (a gear when compact).
Platform::UiRect& AddSettingsButton(SceneBuild& build, Platform::GameObject& parent, bool compact = false);
/// Gives a button its click: an audio source of its own through the effects group. The scene's
/// buttons all get one when it is built; rows made later by screens ask for theirs.
void AddClickSound(Platform::Button& button, const Data::SharedAudioClip& click);
/// A "?" button that opens the information panel on `info`; the caller places it.
Platform::Button& AddHelpButton(Platform::GameObject& parent, const Data::Info& info);
/// A "?" in the top corner of `screen` (`right` or left) opening the help page `page`; none when
/// the content has no such page.
Platform::Button* AddCornerHelpButton(SceneBuild& build, Platform::GameObject& screen, std::string_view page,
                                      bool right);

/// The mixer every scene plays through: "master_volume" over everything, "music_volume" over
/// the music. Made once and kept for the run, so levels outlive a restart.
Platform::AudioMixer& MainMixer();

}  // namespace Bagwright
