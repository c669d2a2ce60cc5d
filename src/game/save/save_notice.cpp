/*
 * Sorts a failed save into a kind of trouble and tells the player about it on a panel.
 * SaveTroubles::Report leaves a kind not yet told in this run as the pending one, and
 * SaveNotice::OnFrame takes it, puts its sentence in the label and turns the canvas on, where it
 * stays until Dismiss.
 */
#include "game/save/save_notice.h"

#include <cerrno>

#include "platform/storage/durable_file.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

SaveTrouble TroubleOfWriteError(const std::string& error) {
    using Platform::DurableFile::ErrnoText;
    // Only the error's text reaches this function, so an errno is recognised by finding what
    // ErrnoText gives for it inside that text; an error holding none of them ends as NotSaved.
    const auto says = [&error](int err) { return error.find(ErrnoText(err)) != std::string::npos; };
    if (says(ENOSPC) || says(EDQUOT)) return SaveTrouble::DeviceFull;
    if (says(EROFS) || says(EACCES) || says(EPERM)) return SaveTrouble::ReadOnly;
    if (says(ENOENT)) return SaveTrouble::FolderGone;
    return SaveTrouble::NotSaved;
}

std::string WordsFor(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::SetAside:
            return "Your saved game was damaged and can't be continued. It has been put aside, and you can "
                   "start a new game.";
        case SaveTrouble::DeviceFull:
            return "Your progress can't be saved: the device is full. You can keep playing.";
        case SaveTrouble::ReadOnly:
            return "Your progress can't be saved: the game may not write to its folder. You can keep playing.";
        case SaveTrouble::FolderGone:
            return "Your progress can't be saved: the game's folder is gone. You can keep playing.";
        case SaveTrouble::NotSaved: break;
    }
    return "Your progress can't be saved just now. You can keep playing.";
}

void SaveTroubles::Report(SaveTrouble trouble) {
    SaveTroubles* troubles = Instance();
    // The insert both asks and marks: its second is false for a kind already told.
    if (!troubles || !troubles->told.insert(trouble).second) return;
    troubles->pending = trouble;
}

void SaveNotice::OnFrame() {
    SaveTroubles* troubles = SaveTroubles::Instance();
    // Taking empties the slot, so a dismissed panel is not opened again by the same report.
    const std::optional<SaveTrouble> trouble = troubles ? troubles->TakePending() : std::nullopt;
    if (!trouble) return;
    if (Platform::TextLabel* label = text.Get()) label->SetText(WordsFor(*trouble));
    if (Platform::Canvas* canvas = panel.Get()) canvas->SetEnabled(true);
}

void SaveNotice::Dismiss() {
    if (Platform::Canvas* canvas = panel.Get()) canvas->SetEnabled(false);
}

bool SaveNotice::Shown() const {
    const Platform::Canvas* canvas = panel.Get();
    return canvas && canvas->Enabled();
}

}  // namespace Bagwright
