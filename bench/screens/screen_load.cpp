// One screen of the game held in a real window: how much of a core the program takes and how
// many frames it presents a second while a player looks at it (or drags a card on a full
// table). The robot plays, headless, up to the screen before the window shows it; the window
// then runs as a player's would. scripts/measure-screens runs every screen under Xvfb beside a
// bare SDL loop.
// usage: bagwright-screen-load SCREEN SECONDS CONTENT_DIR [PICTURE.png]
//   SCREEN: title, carousel, story, refused, drag, scoring, gameover
//   PICTURE: where the last frame presented while measuring is written, to see what was measured
#include <sys/resource.h>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/screen_player.h"
#include "app/robot/loop_frame_driver.h"
#include "app/robot/robot.h"
#include "full_tableau.h"
#include "game/content/check_content.h"
#include "game/data/player.h"
#include "game/data/shared_audio_clip.h"
#include "game/flow/game_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"
#include "platform/backend/render/media_services.h"
#include "platform/backend/sdl/sdl_audio_device.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_hit_test.h"

namespace {

using namespace Bagwright;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

Card* HeldCard() {
    SelectionManager* selection = SelectionManager::Instance();
    return selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
}

bool Resting(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    return !grid || glm::distance(glm::vec2(card.GetTransform().Position()), glm::vec2(grid->Goal())) < 1e-4f;
}

bool InState(GameState state) {
    GameManager* game = GameManager::Instance();
    return game && game->State() == state;
}

size_t CardsLaid() {
    TurnManager* turns = TurnManager::Instance();
    const Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    return player ? player->CardsInBag().size() : 0;
}

bool AtTableauWith(size_t laid) {
    Card* card = HeldCard();
    return InState(GameState::CardPlacement) && card && !card->IsLocked() && Resting(*card) && CardsLaid() >= laid;
}

// A point on the held card that no control lies over, in screen pixels.
std::optional<glm::vec2> GrabPoint(Platform::Scene& scene) {
    const Card* card = HeldCard();
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!card || !camera) return std::nullopt;
    for (glm::vec2 nudge : {glm::vec2(0, 0), glm::vec2(0, 0.6f), glm::vec2(0, -0.6f), glm::vec2(0.6f, 0),
                            glm::vec2(-0.6f, 0)}) {
        const glm::vec2 at(camera->WorldToScreenPoint(card->GetTransform().Position() + glm::vec3(nudge, 0)));
        if (!Platform::UiHitTest::At(scene, at)) return at;
    }
    return std::nullopt;
}

// Measures from a second after the window opens, for `seconds`, then closes the window. With a
// grab point, a mouse button held there moves back and forth all the while, as SDL events do.
class Meter final : public Platform::Component {
public:
    double seconds = 10;
    std::optional<glm::vec2> drag;
    int presents = 0;
    int frames = 0;
    double cpu = 0;
    double wall = 0;
    bool measuring = false;
    bool lastSecond() const { return measuring && WallSeconds() - startWall > seconds - 0.5; }

protected:
    void OnFrame() override {
        const double now = WallSeconds();
        if (opened == 0) opened = now;
        if (drag) Finger(now - opened);
        if (!measuring && !done && now - opened > 1.0) {
            measuring = true;
            startCpu = CpuSeconds();
            startWall = now;
        }
        if (measuring) ++frames;
        if (measuring && now - startWall >= seconds) {
            measuring = false;
            done = true;
            cpu = CpuSeconds() - startCpu;
            wall = now - startWall;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

private:
    void Finger(double t) {
        // Screen pixels have y up; the window's points y down (one pixel a point under Xvfb).
        const float phase = float(t - int(t));
        const float dx = (phase < 0.5f ? phase : 1.0f - phase) * 160.0f;
        const int x = int(drag->x + dx), y = int(float(Platform::Screen::Height()) - drag->y);
        SDL_Event e{};
        if (!pressed) {
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.x = x;
            e.button.y = y;
            pressed = true;
        } else {
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        }
        SDL_PushEvent(&e);
    }

    double opened = 0;
    double startCpu = 0;
    double startWall = 0;
    bool done = false;
    bool pressed = false;
};

struct Target {
    std::function<bool()> reached;
    int players = 1;
};

std::optional<Target> TargetFor(const std::string& screen) {
    if (screen == "title") return Target{[] { return true; }};
    if (screen == "carousel") return Target{[] { return InState(GameState::SquireSelect); }};
    if (screen == "story") return Target{[] { return InState(GameState::Story); }};
    if (screen == "refused") return Target{[] { return AtTableauWith(3); }};
    if (screen == "drag") return Target{[] { return AtTableauWith(2); }};
    if (screen == "scoring") return Target{[] { return InState(GameState::PlayerScoring); }};
    if (screen == "gameover") return Target{[] { return InState(GameState::GameOver); }};
    return std::nullopt;
}

// Drags the held card by the finger to where the rules refuse it: off the table, over nothing.
bool RestOnRefusedSpot(Robot& robot) {
    const std::optional<glm::vec2> grab = GrabPoint(robot.Scene());
    if (!grab) return false;
    const glm::vec2 screen(float(Platform::Screen::Width()), float(Platform::Screen::Height()));
    for (glm::vec2 to : {screen * glm::vec2(0.2f, 0.75f), screen * glm::vec2(0.8f, 0.75f),
                         screen * glm::vec2(0.2f, 0.3f), screen * glm::vec2(0.8f, 0.3f)}) {
        robot.Drag(*grab, to, 20);
        robot.WaitUntil("the card to rest", [] { return HeldCard() && Resting(*HeldCard()); }, 240);
        Card* card = HeldCard();
        TurnManager* turns = TurnManager::Instance();
        if (card && turns && turns->ActivePlayer() &&
            CardPlacement::Instance()->Check(*card, *turns->ActivePlayer()) != PlacementRule::None)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: bagwright-screen-load SCREEN SECONDS CONTENT_DIR [PICTURE.png]\n"
                     "  SCREEN: title, carousel, story, refused, drag, scoring, gameover\n";
        return 2;
    }
    const std::string screen = argv[1];
    const double seconds = std::atof(argv[2]);
    const std::string contentDir = argv[3];
    const std::string picture = argc == 5 ? argv[4] : "";
    const std::optional<Target> target = TargetFor(screen);
    if (!target || seconds <= 0) {
        std::cerr << "bagwright-screen-load: unknown screen \"" << screen << "\" or no time\n";
        return 2;
    }
    Platform::Log::SetSink([](const Platform::LogEntry&) {});
    Platform::Random::Seed(7);
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    std::unique_ptr<ContentSet> content = LoadContentOrReport(contentDir, std::cerr, GameSceneDrawing());
    if (!content) return 1;
    std::vector<std::string> missing;
    GameSceneContent sceneContent = ResolveGameScene(*content, GameSceneNames{}, missing);
    if (!missing.empty()) return 1;
    Platform::AudioDevice::Install(Platform::CreateSdlAudioDevice());

    int code = 0;
    {
        Platform::MediaServices media(contentDir);
        Platform::Scene scene;
        Platform::FrameLoop loop(scene);
        Meter* meter = nullptr;
        Platform::WindowSettings settings;
        settings.afterDraw = [&meter, &picture](const Platform::SaveFrame& save) {
            if (!meter || !meter->measuring) return;
            ++meter->presents;
            // Kept only once the measuring is nearly done: writing a picture costs a frame.
            if (!picture.empty() && meter->lastSecond()) save(picture);
        };
        std::string why;
        auto start = [&] {
            RegisterGameScene(scene, sceneContent);
            if (!scene.LoadNow(GameSceneName)) return false;
            std::optional<glm::vec2> drag;
            {
                Robot robot(std::make_unique<LoopFrameDriver>(scene, loop));
                ScreenPlayerSettings play;
                play.bot = PlayerSettingsFor(sceneContent);
                play.bot.players = target->players;
                play.stopWhen = target->reached;
                const ScreenPlayerResult result = ScreenPlayer(robot, play).Play();
                if (!result.stopped) {
                    why = result.finished ? "the game ended first" : "stuck on " + result.stuckScreen + ": " + result.why;
                    return false;
                }
                if (screen == "refused" && !RestOnRefusedSpot(robot)) {
                    why = "no refused spot for the held card";
                    return false;
                }
                if (screen == "drag") {
                    // A whole game for one lays a dozen cards: the rest of a full table is laid
                    // by the rules, as the tableau benchmarks lay it.
                    TurnManager* turns = TurnManager::Instance();
                    if (!turns || !turns->ActivePlayer()) return false;
                    LayFullTableau(content->All<Data::Card>(), *turns->ActivePlayer(), 30, [&robot] { robot.Step(); });
                    robot.Step(120);
                    drag = GrabPoint(scene);
                }
                if (screen == "drag" && !drag) {
                    why = "no free point on the held card";
                    return false;
                }
                // What follows the step the player took (a fade, a reveal) has played out.
                robot.Step(screen == "scoring" ? 900 : 180);
            }
            Platform::GameObject& object = scene.CreateObject("ScreenLoadMeter");
            meter = &object.AddComponent<Meter>();
            meter->seconds = seconds;
            meter->drag = drag;
            return true;
        };
        std::string error;
        switch (Platform::RunInWindow(settings, media, loop, start, error)) {
            case Platform::WindowRun::Closed:
                break;
            case Platform::WindowRun::StartFailed:
                std::cerr << "bagwright-screen-load: " << screen << ": " << why << "\n";
                code = 1;
                break;
            case Platform::WindowRun::NoWindow:
                std::cerr << "bagwright-screen-load: no window: " << error << "\n";
                code = 1;
                break;
        }
        if (code == 0 && meter && meter->wall > 0) {
            std::printf("%s cards=%zu cpu=%.1f%% presents=%.1f/s frames=%.1f/s\n", screen.c_str(), CardsLaid(),
                        100.0 * meter->cpu / meter->wall, meter->presents / meter->wall, meter->frames / meter->wall);
        }
    }
    for (const Data::SharedAudioClip* sound : content->All<Data::SharedAudioClip>())
        if (Platform::AudioClip* clip = sound->Audio()) clip->UnloadAudioData();
    Platform::AudioDevice::Install(nullptr);
    return code;
}
