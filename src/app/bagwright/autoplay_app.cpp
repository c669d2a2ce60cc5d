/*
 * Runs one game, or the guided first game, without a window, with a robot working the screens, and
 * turns the outcome into printed text and an exit code. Settings are made from the options first,
 * then the media, backend, scene and loop are built, and then a player drives the loop through the
 * robot. Results go to standard output and problems to standard error.
 */
#include "app/bagwright/autoplay_app.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/autoplay/screen_player.h"
#include "app/robot/coach_follower.h"
#include "app/robot/loop_frame_driver.h"
#include "app/robot/robot.h"
#include "game/content/content_set.h"
#include "game/data/quest.h"
#include "game/save/game_saver.h"
#include "game/save/save_file.h"
#include "game/sim/final_scores.h"
#include "game/sim/sim_game.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/render/media_services.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#ifdef __EMSCRIPTEN__
#include "app/bagwright/web/page.h"
#endif

namespace App {

// Returns 0 when the game or tutorial is finished, 1 when the fonts or the scene cannot be set up,
// 2 for an unknown quest and 3 when the robot is stuck.
int RunAutoplay(const AppOptions& options, const Bagwright::GameSceneContent& content, const SceneSetup& setup,
                const Platform::AfterDraw& afterDraw, const std::function<bool()>& drawWanted) {
    Bagwright::ScreenPlayerSettings settings;
    // Comes first because it replaces the whole bot settings; the options are then laid over it.
    settings.bot = Bagwright::PlayerSettingsFor(content);
    settings.bot.policy = options.bot;
    settings.bot.players = options.players;
    settings.bot.decks = options.decks;
    settings.bot.stacking = options.stacking;
    if (!options.quest.empty()) {
        // With no content loaded the lookup gives null as well, so it ends in the same error, with
        // an empty list of quests.
        const Bagwright::Data::Quest* quest =
            content.content ? content.content->Find<Bagwright::Data::Quest>(options.quest) : nullptr;
        if (!quest) {
            std::cerr << "bagwright: --quest: no quest named \"" << options.quest << "\" in " << options.contentDir
                      << "; the quests are:";
            if (content.content) {
                for (const Bagwright::Data::Quest* q : content.content->All<Bagwright::Data::Quest>())
                    std::cerr << " " << q->GetName();
            }
            std::cerr << "\n";
            return 2;
        }
        settings.bot.quest = quest;
    }
    // A game saved in the data folder is continued; Continue is offered only when there is one.
    settings.resume = Bagwright::Save::SaveFile::ForPreferences().Exists();

    Platform::MediaServices media(options.contentDir);
    if (!media.IsReady()) {
        std::fprintf(stderr, "bagwright: no usable fonts in \"%s\" (expected .ttf files there); use --content DIR\n",
                     (std::filesystem::path(options.contentDir) / "fonts").string().c_str());
        return 1;
    }
    Platform::HeadlessBackend backend(media, Platform::HeadlessSettings{});
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    if (!setup(scene)) return 1;
    if (afterDraw) {
        // Gives false when there is no renderer or it is not ready. The draw closure below takes a
        // copy, since this local is gone once the block ends.
        const Platform::SaveFrame save = [&backend](const std::filesystem::path& file) {
            Platform::OffscreenRenderer* renderer = backend.Renderer();
            return renderer && renderer->IsReady() && renderer->SavePng(file);
        };
        loop.draw = [&backend, &afterDraw, &drawWanted, save](Platform::Scene& s) {
            // Drawing offscreen costs most of a frame: only the frames kept are drawn.
            if (drawWanted && !drawWanted()) return;
            // The picture has to be drawn before afterDraw runs, because save writes out what the
            // renderer holds.
            backend.Draw(s);
            afterDraw(save);
        };
    }
    // Every path in here returns, so the final scores and the removal of the save file below
    // belong to ordinary games only.
    if (options.tutorial) {
        Bagwright::CoachFollowerResult followed;
        {
            // The robot's driver works on the scene and the loop; the inner block ends the robot
            // before the draw hook is cleared, and only the result outlives it.
            Bagwright::Robot robot(std::make_unique<Bagwright::LoopFrameDriver>(scene, loop));
            Bagwright::CoachFollower follower(robot);
            followed = follower.Play();
        }
        loop.draw = nullptr;
        if (!followed.finished) {
            std::cerr << "bagwright: the tutorial is stuck at the step \"" << followed.step << "\" after "
                      << followed.frames << " frames: " << followed.why << "\n";
            return 3;
        }
        std::cout << "tutorial finished" << std::endl;
        return 0;
    }
    Bagwright::ScreenPlayerResult result;
    {
#ifdef __EMSCRIPTEN__
        Bagwright::Robot robot(App::Page::AutoplayFrameDriver(scene, loop));
#else
        Bagwright::Robot robot(std::make_unique<Bagwright::LoopFrameDriver>(scene, loop));
#endif
        Bagwright::ScreenPlayer player(robot, settings);
        result = player.Play();
    }
    loop.draw = nullptr;
    // The last save is on the disk before the program ends; a finished game's is done with.
    if (Bagwright::GameSaver* saver = scene.FindObjectOfType<Bagwright::GameSaver>()) saver->Flush();
    // stopWhen is not set here, so an unfinished game means a stuck one. Returning now leaves any
    // save file in place, and the next run with the same data folder will try to continue it.
    if (!result.finished) {
        std::cerr << "bagwright: the autoplay is stuck on " << result.stuckScreen << " after " << result.frames
                  << " frames: " << result.why << "\n";
        return 3;
    }
    std::string error;
    const Bagwright::Save::SaveFile file = Bagwright::Save::SaveFile::ForPreferences();
    // A save left behind would make the next run ask for Continue on a game already over. Failing
    // to remove it is reported but does not change the exit code.
    if (file.Exists() && !file.Remove(error)) std::cerr << "bagwright: " << error << "\n";
    if (result.continued) std::cout << "continued the saved game\n";
    std::cout << Bagwright::FinalScoresLine(result.scores) << std::endl;
    return 0;
}

}  // namespace App
