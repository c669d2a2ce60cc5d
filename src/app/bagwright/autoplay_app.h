// The game played by its own robot, headless: `bagwright --headless --autoplay`.
#pragma once

#include <functional>

#include "app/bagwright/app_options.h"
#include "app/bagwright/window_app.h"
#include "game/scene/game_scene.h"
#include "platform/render/after_draw.h"

namespace App {

/// Loads the game scene with `setup` and has the robot play one whole game through its screens
/// with the bot the options name. Prints "final scores: ..." and returns 0 at game over; 3 when
/// the robot is stuck (the screen and why on stderr); 1 when the scene or fonts fail.
/// `afterDraw` sees the frames drawn; with `drawWanted`, only frames it asks for are drawn.
int RunAutoplay(const AppOptions& options, const Bagwright::GameSceneContent& content, const SceneSetup& setup,
                const Platform::AfterDraw& afterDraw = {}, const std::function<bool()>& drawWanted = {});

}  // namespace App
