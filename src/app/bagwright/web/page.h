// The game in a web page: its command line comes from the page's address, its content and data
// folders are the ones the page's script set up, and the robot's autoplay gives the browser its
// turn between frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/robot/frame_driver.h"

namespace Platform {
class FrameLoop;
class Scene;
}  // namespace Platform

namespace App::Page {

/// The arguments the page's address stands for, after the page's own folders; what the address
/// got wrong is shown in the page and left out.
std::vector<std::string> Arguments();

/// Frames for the robot that hand the browser its turn about once a display refresh (drawing,
/// storage, timers), so a whole autoplay game never freezes the tab.
std::unique_ptr<Bagwright::FrameDriver> AutoplayFrameDriver(Platform::Scene& scene, Platform::FrameLoop& loop);

/// The scene setup, and the game-over screen's deal number as a link in the page.
std::function<bool(Platform::Scene&)> WithDealLink(std::function<bool(Platform::Scene&)> setup);

}  // namespace App::Page
