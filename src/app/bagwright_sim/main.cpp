// bagwright-sim: plays seeded games headless through the game scene with the headless player
// and prints what they add up to. The balance tool for content and a soak of the rules.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/bagwright_sim/games_in_order.h"
#include "app/bagwright_sim/sim_options.h"
#include "framework/core/logger.h"
#include "game/content/check_content.h"
#include "game/data/quest.h"
#include "game/flow/board_wizard.h"
#include "game/flow/score_manager.h"
#include "game/save/save_file.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "game/sim/final_scores.h"
#include "game/sim/sim_report.h"
#include "platform/loop/frame_loop.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"
#include "platform/services/local_game_services.h"

namespace {

using namespace Bagwright;

// Without --verbose the run keeps quiet: messages and warnings of the flow are dropped, errors
// are counted and the first few shown.
class QuietLog {
public:
    explicit QuietLog(bool verbose) : verbose(verbose) {
        if (verbose) return;
        previous = Platform::Log::SetSink([this](const Platform::LogEntry& e) { Take(e); });
    }
    ~QuietLog() {
        if (!verbose) Platform::Log::SetSink(previous);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    int Errors() {
        std::lock_guard held(lock);
        return errors;
    }

private:
    // The games' threads log at once.
    void Take(const Platform::LogEntry& e) {
        if (e.level != Platform::LogLevel::Error) return;
        std::lock_guard held(lock);
        if (++errors <= 10) std::cerr << "bagwright-sim: error: " << e.text << "\n";
    }

    bool verbose;
    std::mutex lock;
    int errors = 0;
    Platform::Log::Sink previous;
};

std::string Title(const SimApp::SimOptions& o) {
    std::string title = std::to_string(o.players) + (o.players == 1 ? " player" : " players") +
                        ", bot " + SimApp::BotName(o.bot) + ", seeds " + std::to_string(o.seed) +
                        " to " + std::to_string(o.seed + static_cast<uint64_t>(o.games) - 1);
    if (o.boundsWidth > 0) {
        char bounds[64];
        std::snprintf(bounds, sizeof bounds, ", cards within %gx%g, not the game's bounds", o.boundsWidth, o.boundsHeight);
        title += bounds;
    }
    if (!o.quest.empty()) return title + ", quest " + o.quest;
    return title + ", decks " + SimApp::DeckName(o.decks) +
           (o.stacking ? ", stacking" : ", single squire");
}

// One line per game, the same whether the game ran through or was continued after a kill.
std::string GameLine(uint64_t seed, const SimGameResult& result) {
    std::string line = "game " + std::to_string(seed) + (result.finished ? ": scores" : ": unfinished");
    for (const SimPlayerResult& p : result.players) line += " " + std::to_string(p.score);
    return line;
}

// The unlock flags of the preference store: read as the run begins, put back before each game,
// and left set at the end wherever a game of the run earned them.
class RunUnlocks {
public:
    RunUnlocks() {
        for (const char* key : Keys) start.push_back(Platform::Preferences::GetInt(key, 0));
        earned = start;
    }
    void Restore() const {
        for (size_t i = 0; i < Keys.size(); ++i) Platform::Preferences::SetInt(Keys[i], start[i]);
    }
    void Gather() {
        for (size_t i = 0; i < Keys.size(); ++i)
            earned[i] = std::max(earned[i], Platform::Preferences::GetInt(Keys[i], 0));
    }
    void KeepEarned() const {
        for (size_t i = 0; i < Keys.size(); ++i) Platform::Preferences::SetInt(Keys[i], earned[i]);
    }

private:
    static constexpr std::array<const char*, 2> Keys{"lunaunlocked", "glimmerfallunlocked"};
    std::vector<int32_t> start;
    std::vector<int32_t> earned;
};

SimGameSetup SetupFor(const SimApp::SimOptions& o, const HeadlessPlayerSettings& settings) {
    SimGameSetup setup;
    setup.sceneName = PlaySceneName;
    setup.player = settings;
    setup.cardBounds = {o.boundsWidth, o.boundsHeight};
    setup.frameTime = std::chrono::milliseconds(o.frameMilliseconds);
    return setup;
}

// A game played on one of the run's threads, with what the report needs of its scene.
struct PlayedGame {
    SimGameResult result;
    int winScore = 0;
};

// The games of one thread: its own preferences and achievements in memory, its own scene.
class ThreadPlayer {
public:
    ThreadPlayer(const SimApp::SimOptions& o, const GameSceneContent& content, const HeadlessPlayerSettings& settings)
        : o(o), settings(settings), loggers(o.verbose && Pellmont::Logger::LoggingEnabled()) {
        Platform::Preferences::OpenInMemory();
        Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
        unlocks.emplace();
        scene.emplace();
        loop.emplace(*scene);
        RegisterPlayScene(*scene, content);
    }
    ~ThreadPlayer() {
        loop.reset();
        scene.reset();
        BoardWizard::Reset();
    }
    ThreadPlayer(const ThreadPlayer&) = delete;
    ThreadPlayer& operator=(const ThreadPlayer&) = delete;

    PlayedGame Play(int g) {
        const uint64_t seed = o.seed + static_cast<uint64_t>(g);
        Platform::Random::Seed(seed);
        unlocks->Restore();
        PlayedGame played{PlayGame(*scene, *loop, SetupFor(o, settings))};
        if (!played.result.finished) played.result.unfinished = "seed " + std::to_string(seed) + ": " + played.result.unfinished;
        if (const ScoreManager* scores = ScoreManager::Instance()) played.winScore = scores->WinScore();
        return played;
    }

private:
    const SimApp::SimOptions& o;
    const HeadlessPlayerSettings& settings;
    Pellmont::Logger::ScopedSwitch loggers;
    std::optional<RunUnlocks> unlocks;
    std::optional<Platform::Scene> scene;
    std::optional<Platform::FrameLoop> loop;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SimApp::ParseResult parsed = SimApp::ParseArguments(args);
    if (!parsed.errors.empty()) {
        for (const std::string& e : parsed.errors) std::cerr << "bagwright-sim: " << e << "\n";
        std::cerr << SimApp::Usage();
        return 2;
    }
    const SimApp::SimOptions& o = parsed.options;
    if (o.help) {
        std::cout << SimApp::Usage();
        return 0;
    }

    QuietLog log(o.verbose);
    // Component loggers write every score update in logging builds; a balance run has no use
    // for them unless asked.
    Pellmont::Logger::ScopedSwitch loggers(o.verbose && Pellmont::Logger::LoggingEnabled());
    if (o.dataDir.empty()) {
        Platform::Preferences::OpenInMemory();
    } else {
        Platform::Preferences::Open(o.dataDir);
    }
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>(o.dataDir));

    const std::unique_ptr<ContentSet> content = LoadContentOrReport(o.contentDir, std::cerr);
    if (!content) return 1;
    std::vector<std::string> missing;
    const GameSceneContent sceneContent = ResolveGameScene(*content, GameSceneNames{}, missing);
    if (!missing.empty()) {
        for (const std::string& m : missing) std::cerr << "bagwright-sim: " << m << "\n";
        return 1;
    }


    HeadlessPlayerSettings settings = PlayerSettingsFor(sceneContent);
    settings.policy = o.bot;
    settings.players = o.players;
    settings.decks = o.decks;
    settings.stacking = o.stacking;
    settings.scoredCandidates = o.candidates;
    if (!o.quest.empty()) {
        const Data::Quest* quest = content->Find<Data::Quest>(o.quest);
        if (!quest) {
            std::cerr << "bagwright-sim: --quest: no quest named \"" << o.quest << "\" in "
                      << o.contentDir << "; the quests are:";
            for (const Data::Quest* q : content->All<Data::Quest>())
                std::cerr << " " << q->GetName();
            std::cerr << "\n" << SimApp::Usage();
            return 2;
        }
        settings.quest = quest;
    }
    if (o.decks != BoardWizard::DeckSelection::Bagwright && !sceneContent.expansionDeck) {
        std::cerr << "bagwright-sim: --decks " << SimApp::DeckName(o.decks) << ": the content in "
                  << o.contentDir << " has no expansion deck\n";
        return 2;
    }

    SimReport report;
    SimReportSettings reportSettings;
    reportSettings.title = Title(o);
    if (o.decks == BoardWizard::DeckSelection::Both) {
        const auto& stacked = Constants::Rules::StackedHighScores;
        reportSettings.thresholds.insert(reportSettings.thresholds.end(), stacked.begin(), stacked.end());
    }

    // Every game of the run meets the unlocks the data folder held when the run began, so a
    // game depends on its seed alone; what the games earn is kept once the run is over.
    RunUnlocks unlocks;
    std::vector<int> lastScores;
    const auto start = std::chrono::steady_clock::now();
    if (o.jobs > 1 && o.games > 1) {
        // Without a data folder every game starts from the same unlocks: the threads each keep
        // their own in memory, and the report takes the games in the order of their seeds.
        SimApp::PlayGamesInOrder(
            o.games, std::min(o.jobs, o.games),
            [&] { return std::make_unique<ThreadPlayer>(o, sceneContent, settings); },
            [&](int, PlayedGame& played) {
                report.Add(played.result);
                reportSettings.winScore = played.winScore;
            });
    } else {
        Platform::Scene scene;
        Platform::FrameLoop loop(scene);
        RegisterPlayScene(scene, sceneContent);
        for (int g = 0; g < o.games; ++g) {
            uint64_t seed = o.seed + static_cast<uint64_t>(g);
            Platform::Random::Seed(seed);
            SimGameSetup setup = SetupFor(o, settings);
            // With a data directory a game cut short by a kill goes on where it was saved.
            Save::SavedGame saved;
            Save::ResolvedGame resolved;
            const Save::SaveFile file = Save::SaveFile::ForPreferences();
            std::string error;
            switch (file.Load(*content, saved, resolved, error)) {
                case Save::SaveFile::LoadResult::Loaded:
                    setup.resume = &saved;
                    setup.resolved = &resolved;
                    seed = saved.gameStream.seed;
                    std::cerr << "bagwright-sim: continuing the saved game of seed " << seed << " in " << o.dataDir << "\n";
                    break;
                case Save::SaveFile::LoadResult::SetAside: std::cerr << "bagwright-sim: " << error << "\n"; break;
                case Save::SaveFile::LoadResult::Missing: break;
            }
            unlocks.Restore();
            SimGameResult result = PlayGame(scene, loop, setup);
            unlocks.Gather();
            if (setup.resume && !result.finished && result.unfinished.rfind("the saved game", 0) == 0) {
                file.SetAside(result.unfinished, error);
                std::cerr << "bagwright-sim: " << error << "\n";
            }
            if (!result.finished)
                result.unfinished = "seed " + std::to_string(seed) + ": " + result.unfinished;
            if (!o.dataDir.empty()) {
                std::cout << GameLine(seed, result) << std::endl;
                // Reported, the finished game is done with: the next one starts afresh.
                if (result.finished && !file.Remove(error)) std::cerr << "bagwright-sim: " << error << "\n";
            }
            lastScores.clear();
            if (result.finished) {
                for (const SimPlayerResult& p : result.players) lastScores.push_back(p.score);
            }
            report.Add(result);
            if (const ScoreManager* scores = ScoreManager::Instance())
                reportSettings.winScore = scores->WinScore();
        }
    }
    // The last game's setup goes with its scene, before the run's statics are torn down.
    BoardWizard::Reset();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    unlocks.KeepEarned();
    report.Print(std::cout, reportSettings, seconds);
    if (log.Errors() > 0)
        std::cout << "log: " << log.Errors() << " errors (the first are on stderr)\n";
    // The same last line as the game's own autoplay, to compare the two.
    if (o.games == 1 && !lastScores.empty()) std::cout << FinalScoresLine(lastScores) << std::endl;
    return report.Unfinished() > 0 ? 3 : 0;
}
