// What the player is told of their saved game, on screen and in a player's words, once for each
// kind of trouble in a run: that it was damaged and put aside, or that progress cannot be kept
// (the device is full, the folder is read-only or gone). The game goes on under the notice; OK
// puts it away.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "framework/core/pm_behaviour.h"
#include "framework/core/singleton.h"
#include "platform/scene/ref.h"

namespace Platform {
class Canvas;
class TextLabel;
}  // namespace Platform

namespace Bagwright {

enum class SaveTrouble { SetAside, DeviceFull, ReadOnly, FolderGone, NotSaved };

/// What a failed write's error says, as the kind a player is told.
SaveTrouble TroubleOfWriteError(const std::string& error);
std::string WordsFor(SaveTrouble trouble);

/// The troubles of the run, kept across scene loads: a save set aside just before the title is
/// loaded afresh is still told on the new title.
class SaveTroubles : public Pellmont::SingletonMB<SaveTroubles> {
public:
    /// To be told, unless this kind was told already in the run.
    static void Report(SaveTrouble trouble);
    /// The trouble waiting to be told, once.
    std::optional<SaveTrouble> TakePending() { return std::exchange(pending, std::nullopt); }

protected:
    void SetInstance() override { SingletonMB::SetInstance(true, true); }

private:
    std::set<SaveTrouble> told;
    std::optional<SaveTrouble> pending;
};

class SaveNotice : public Pellmont::PMBehaviour {
public:
    // It watches for a trouble to tell while its own canvas is off.
    SaveNotice() { RunWhileHidden(); }

    /// Authored: the notice's own canvas, shown while it tells something, and its text.
    Platform::Ref<Platform::Canvas> panel;
    Platform::Ref<Platform::TextLabel> text;

    /// OK's action.
    void Dismiss();
    bool Shown() const;

protected:
    void OnFrame() override;
};

}  // namespace Bagwright
