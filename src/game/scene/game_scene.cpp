#include "game/scene/game_scene.h"

#include <array>

#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/quest.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/save/game_saver.h"
#include "game/save/save_notice.h"
#include "game/scene/coach_builder.h"
#include "game/scene/scene_style.h"
#include "game/screens/ui_screens_manager.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_template.h"
#include "game/tableau/ortho_camera_fixed_width.h"
#include "game/tableau/selection_manager.h"
#include "game/tableau/table_bounds.h"
#include "platform/log/log.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/texture_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_input.h"

namespace Bagwright {
namespace {

// These numbers go both to the layer registry and to the card templates and factory, so the two
// uses cannot drift apart.
constexpr int CardLayer = 8;
constexpr int ItemLayer = 9;

// Makes the camera at z -10, back from the table's plane, and returns it so that the screens can
// be given it.
Platform::Camera& MakeTableauCamera(Platform::Scene& scene) {
    Platform::GameObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    Platform::Camera& camera = object.AddComponent<Platform::Camera>();
    camera.SetBackgroundColor(Style::Leather);
    object.AddComponent<OrthoCameraFixedWidth>();
    return camera;
}

}  // namespace

GameSceneContent ResolveGameScene(const ContentSet& content, const GameSceneNames& names,
                                  std::vector<std::string>& errors) {
    SceneRecords records(content, errors);
    GameSceneContent resolved;
    resolved.content = &content;
    resolved.baseDeck = records.Require<Data::Deck>(names.baseDeck, "the base deck");
    resolved.expansionDeck = records.Optional<Data::Deck>(names.expansionDeck);
    resolved.snapDistance = records.Require<SharedFloat>(names.snapDistance, "the shared float");
    resolved.voidRune = records.Optional<Data::Item>(names.voidRune);
    resolved.hideRune = records.Optional<Data::Item>(names.hideRune);
    resolved.morphRune = records.Optional<Data::Item>(names.morphRune);
    resolved.zizu = records.Optional<Data::Squire>(names.zizu);
    for (const std::string& name : names.teamEffort) {
        if (const Data::Squire* squire = records.Require<Data::Squire>(name, "the Team Effort squire"))
            resolved.teamEffort.push_back(squire);
    }
    resolved.setupScreens = ResolveSetupScreens(records);
    resolved.squireScreens = ResolveSquireScreens(records);
    resolved.storyScreens = ResolveStoryScreens(records);
    resolved.tableauScreen = ResolveTableauScreen(records);
    resolved.endScreens = ResolveEndScreens(records);
    resolved.settings = ResolveSettings(records);
    resolved.coach = ResolveCoach(records);
    return resolved;
}

std::vector<std::string> GameScenePictures(const ContentSet& content, const GameSceneNames& names) {
    std::vector<std::string> missing;
    const GameSceneContent resolved = ResolveGameScene(content, names, missing);
    // A scene that cannot be built draws nothing; the missing records are the mistake.
    if (!missing.empty()) return {};
    Platform::TextureRequests asked;
    // Quiet: without the backend's text engine every label complains, and whatever else the
    // build has to say it says again when the game's own scene is built.
    Platform::Log::Sink loud = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    {
        Platform::Scene scratch;
        BuildGameScene(scratch, resolved);
    }
    Platform::Log::SetSink(std::move(loud));
    return {asked.Names().begin(), asked.Names().end()};
}

namespace {

// The managers of a game; a scene with screens adds the screens' manager before them.
GameManager& BuildManagers(Platform::Scene& scene, const GameSceneContent& content, Platform::GameObject& managers) {
    GameManager& game = managers.AddComponent<GameManager>();
    managers.AddComponent<BoardManager>();
    managers.AddComponent<TurnManager>();
    managers.AddComponent<SelectionManager>();
    CardFactory& factory = managers.AddComponent<CardFactory>();
    CardTemplateSettings card;
    card.snapDist = content.snapDistance;
    card.cardLayer = CardLayer;
    factory.itemLayer = ItemLayer;
    factory.tableauBounds = TableBounds::OneSet;
    factory.mixedSetsTableauBounds = TableBounds::BothSets;
    factory.cardTemplate = MakeCardTemplate(card);
    // Cards are made in play; their pictures are asked for now.
    Platform::AskTextures(CardTemplatePictures(card));
    Platform::AskTextures(std::array{CardFactory::DoubleBadge});
    factory.uiCardTemplate = MakeUICardTemplate();
    CardPlacement& placement = managers.AddComponent<CardPlacement>();
    placement.hideRune = content.hideRune;
    ScoreManager& scores = managers.AddComponent<ScoreManager>();
    scores.voidRune = content.voidRune;
    scores.morphRune = content.morphRune;
    AchievementManager& achievements = managers.AddComponent<AchievementManager>();
    for (const Data::Squire* squire : content.teamEffort) achievements.teamEffortSquires.emplace_back(squire);
    managers.AddComponent<GameSaver>();
    // The deal outlives the scene: made once, kept by every later load.
    if (!GameDeal::Instance()) scene.CreateObject("Deal").AddComponent<GameDeal>();
    // Before the title, which reports a save it sets aside as it is first shown.
    if (!SaveTroubles::Instance()) scene.CreateObject("SaveTroubles").AddComponent<SaveTroubles>();
    return game;
}

void RegisterLayers() {
    Platform::LayerMask::RegisterLayer(CardLayer, "Cards");
    Platform::LayerMask::RegisterLayer(ItemLayer, "Items");
}

}  // namespace

void BuildGameScene(Platform::Scene& scene, const GameSceneContent& content) {
    Platform::Scene::ConstructionScope construction(scene);
    RegisterLayers();

    Platform::Camera& camera = MakeTableauCamera(scene);
    // Presses go to the controls first; the world hears only those that miss every control.
    scene.CreateObject("EventSystem").AddComponent<Platform::UiInput>();

    Platform::GameObject& managers = scene.CreateObject("Managers");
    UIScreensManager& screens = managers.AddComponent<UIScreensManager>();
    GameManager& game = BuildManagers(scene, content, managers);

    // The screens are wired before the construction scope closes, so the managers find them
    // when they initialise.
    SceneBuild build{scene, scene.CreateObject("UI"), content, game, screens, camera};
    BuildSetupScreens(build, content.setupScreens);
    BuildSquireScreens(build, content.squireScreens);
    BuildStoryScreens(build, content.storyScreens);
    BuildTableauScreen(build, content.tableauScreen);
    BuildEndScreens(build, content.endScreens);
    // Before the settings, which give every button of the scene its click.
    BuildCoach(build, content.coach);
    BuildSettings(build, content.settings);
}

void BuildPlayScene(Platform::Scene& scene, const GameSceneContent& content) {
    Platform::Scene::ConstructionScope construction(scene);
    RegisterLayers();
    MakeTableauCamera(scene);
    BuildManagers(scene, content, scene.CreateObject("Managers"));
}

void RegisterGameScene(Platform::Scene& scene, const GameSceneContent& content) {
    // The function keeps its own copy of the resolved struct, so the build can run later. The
    // records the copy points to stay in the content set, which has to live as long as the scene
    // can be built or used.
    scene.Register(GameSceneName, [content](Platform::Scene& s) { BuildGameScene(s, content); });
}

void RegisterPlayScene(Platform::Scene& scene, const GameSceneContent& content) {
    scene.Register(PlaySceneName, [content](Platform::Scene& s) { BuildPlayScene(s, content); });
}

}  // namespace Bagwright
