#include "game/scene/game_scene.h"

#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/quest.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_start_turn.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_template.h"
#include "game/tableau/selection_manager.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {
namespace {

constexpr int CardLayer = 8;
constexpr int ItemLayer = 9;
// Card centres stay within these rectangles around the tableau's origin: the scoring view frames
// them, and they are what make later cards bury earlier ones. A game of both sets deals twice
// the cards and aims at twice the score, so it gets a larger table.
constexpr glm::vec2 TableauBounds{5, 5};
constexpr glm::vec2 MixedSetsTableauBounds{7, 8};

template <class T>
const T* Require(const ContentSet& content, const std::string& name, const char* what,
                 std::vector<std::string>& errors) {
    const T* found = content.Find<T>(name);
    if (!found) errors.push_back(content.Directory().string() + ": the game scene needs " + what + " \"" + name +
                                 "\", found none");
    return found;
}

Platform::Canvas& MakeScreen(Platform::Scene& scene, Platform::GameObject& parent, const char* name, int order) {
    Platform::GameObject& object = scene.CreateObject(name, &parent);
    Platform::Canvas& canvas = object.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(order);
    // Every screen but the first starts hidden: the screen manager hides nothing at start.
    canvas.SetEnabled(false);
    return canvas;
}

Platform::Canvas& MakeHandOverScreen(Platform::Scene& scene, Platform::GameObject& parent) {
    Platform::Canvas& canvas = MakeScreen(scene, parent, "StartTurnScreen", 5);
    UIStartTurn& handOver = canvas.GetGameObject().AddComponent<UIStartTurn>();
    handOver.squireImage = &scene.CreateObject("SquireImage", &canvas.GetGameObject()).AddComponent<Platform::Image>();
    handOver.playerText =
        &scene.CreateObject("PlayerText", &canvas.GetGameObject()).AddComponent<Platform::TextLabel>();
    Platform::GameObject& buttonObject = scene.CreateObject("StartTurnButton", &canvas.GetGameObject());
    buttonObject.AddComponent<Platform::Image>();
    handOver.startTurn = &buttonObject.AddComponent<Platform::Button>();
    return canvas;
}

}  // namespace

GameSceneContent ResolveGameScene(const ContentSet& content, const GameSceneNames& names,
                                  std::vector<std::string>& errors) {
    GameSceneContent resolved;
    resolved.content = &content;
    resolved.baseDeck = Require<Data::Deck>(content, names.baseDeck, "the base deck", errors);
    resolved.expansionDeck = content.Find<Data::Deck>(names.expansionDeck);
    resolved.snapDistance = Require<SharedFloat>(content, names.snapDistance, "the shared float", errors);
    resolved.voidRune = content.Find<Data::Item>(names.voidRune);
    resolved.hideRune = content.Find<Data::Item>(names.hideRune);
    resolved.morphRune = content.Find<Data::Item>(names.morphRune);
    resolved.zizu = content.Find<Data::Squire>(names.zizu);
    for (const std::string& name : names.teamEffort) {
        if (const Data::Squire* squire = Require<Data::Squire>(content, name, "the Team Effort squire", errors))
            resolved.teamEffort.push_back(squire);
    }
    return resolved;
}

void BuildGameScene(Platform::Scene& scene, const GameSceneContent& content) {
    Platform::Scene::ConstructionScope construction(scene);
    Platform::LayerMask::RegisterLayer(CardLayer, "Cards");
    Platform::LayerMask::RegisterLayer(ItemLayer, "Items");

    // Screens first, so the managers find them wired when they initialise.
    Platform::GameObject& ui = scene.CreateObject("UI");
    Platform::Canvas& title = MakeScreen(scene, ui, "TitleScreen", 0);
    title.SetEnabled(true);
    Platform::Canvas& info = MakeScreen(scene, ui, "InfoModal", 20);
    Platform::TextLabel& infoText =
        scene.CreateObject("InfoText", &info.GetGameObject()).AddComponent<Platform::RichTextLabel>();

    Platform::GameObject& managers = scene.CreateObject("Managers");
    UIScreensManager& screens = managers.AddComponent<UIScreensManager>();
    screens.StartCanvas = &title;
    screens.InfoModal = &info;
    screens.InfoText = &infoText;

    GameManager& game = managers.AddComponent<GameManager>();
    game.startingCardScreen = &MakeScreen(scene, ui, "StartingCardScreen", 1);
    game.squireSelectScreen = &MakeScreen(scene, ui, "SquireSelectScreen", 1);
    game.storyScreen = &MakeScreen(scene, ui, "StoryScreen", 1);
    game.tableauScreen = &MakeScreen(scene, ui, "TableauScreen", 1);
    game.drawNextStoryScreen = &MakeScreen(scene, ui, "DrawNextStoryScreen", 1);
    game.gameEndTableau = &MakeScreen(scene, ui, "ScoringScreen", 1);
    game.gameOverScreen = &MakeScreen(scene, ui, "GameOverScreen", 1);
    game.startTurnScreen = &MakeHandOverScreen(scene, ui);

    managers.AddComponent<BoardManager>();
    managers.AddComponent<TurnManager>();
    managers.AddComponent<SelectionManager>();
    CardFactory& factory = managers.AddComponent<CardFactory>();
    CardTemplateSettings card;
    card.snapDist = content.snapDistance;
    card.cardLayer = CardLayer;
    factory.itemLayer = ItemLayer;
    factory.tableauBounds = TableauBounds;
    factory.mixedSetsTableauBounds = MixedSetsTableauBounds;
    factory.cardTemplate = MakeCardTemplate(card);
    factory.uiCardTemplate = MakeUICardTemplate();
    CardPlacement& placement = managers.AddComponent<CardPlacement>();
    placement.hideRune = content.hideRune;
    ScoreManager& scores = managers.AddComponent<ScoreManager>();
    scores.voidRune = content.voidRune;
    AchievementManager& achievements = managers.AddComponent<AchievementManager>();
    for (const Data::Squire* squire : content.teamEffort) achievements.teamEffortSquires.emplace_back(squire);
}

void RegisterGameScene(Platform::Scene& scene, const GameSceneContent& content) {
    scene.Register(GameSceneName, [content](Platform::Scene& s) { BuildGameScene(s, content); });
}

}  // namespace Bagwright
