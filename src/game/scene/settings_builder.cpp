#include "game/scene/settings_builder.h"

#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

SettingsContent ResolveSettings(SceneRecords&) { return {}; }

void BuildSettings(SceneBuild& build, const SettingsContent&) {
    Platform::Canvas& info = MakeScreen(build, "InfoModal", 20);
    build.screens.InfoModal = &info;
    build.screens.InfoText =
        &build.scene.CreateObject("InfoText", &info.GetGameObject()).AddComponent<Platform::RichTextLabel>();
}

std::vector<std::string> SettingsPictures() { return {}; }

}  // namespace Bagwright
