// What every screen-area builder shares: the scene being built, the parent of the screens, the
// resolved content and the managers the screens are wired to; and the lookup that turns the
// names an area uses into records, collecting one line per missing one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_set.h"

namespace Platform {
class Camera;
class Canvas;
class GameObject;
class Scene;
}  // namespace Platform

namespace Bagwright {

class GameManager;
class UIScreensManager;
struct GameSceneContent;

/// Looks records up by name; a required one that is missing adds an error naming the folder,
/// what the scene needs it for and the name.
class SceneRecords {
public:
    SceneRecords(const ContentSet& content, std::vector<std::string>& errors) : content(content), errors(errors) {}

    template <class T>
    const T* Require(const std::string& name, const char* what) {
        const T* found = content.Find<T>(name);
        if (!found)
            errors.push_back(content.Directory().string() + ": the game scene needs " + what + " \"" + name +
                             "\", found none");
        return found;
    }
    template <class T>
    const T* Optional(const std::string& name) const {
        return content.Find<T>(name);
    }
    const ContentSet& Content() const { return content; }

private:
    const ContentSet& content;
    std::vector<std::string>& errors;
};

/// The scene under construction, as the area builders see it.
struct SceneBuild {
    Platform::Scene& scene;
    /// Parent of every screen canvas.
    Platform::GameObject& ui;
    const GameSceneContent& content;
    GameManager& game;
    UIScreensManager& screens;
    Platform::Camera& camera;
};

/// A screen canvas below the UI root, hidden (the screen manager shows the first one itself),
/// drawn in `order` among the screens.
Platform::Canvas& MakeScreen(SceneBuild& build, std::string_view name, int order);

}  // namespace Bagwright
