/*
 * Sets up a playable tableau without a display and takes cards through it. The constructor creates
 * the managers, then gives them a board, and finally activates player 0. From then on Lay creates
 * and positions a card for the active player, and Confirm either finalises it or discards it, so a
 * card that Confirm refused must not be used again.
 */
#include "game/flow/tableau_session.h"

#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_template.h"
#include "game/tableau/selection_manager.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Bagwright {

TableauSession::TableauSession(const TableauSessionSettings& settings)
    : scene(std::make_unique<Platform::Scene>()), loop(std::make_unique<Platform::FrameLoop>(*scene)) {
    // The clock is static rather than part of the scene, so without this a session would carry on
    // from the time of the one before.
    Platform::Time::Reset();
    {
        // Authored values go in before the managers initialise.
        Platform::Scene::ConstructionScope construction(*scene);
        Platform::GameObject& managers = scene->CreateObject("managers");
        boards = &managers.AddComponent<BoardManager>();
        turns = &managers.AddComponent<TurnManager>();
        selection = &managers.AddComponent<SelectionManager>();
        factory = &managers.AddComponent<CardFactory>();
        CardTemplateSettings card;
        card.snapDist = settings.snapDist;
        card.cardLayer = settings.cardLayer;
        factory->itemLayer = settings.itemLayer;
        factory->cardTemplate = MakeCardTemplate(card);
        factory->uiCardTemplate = MakeUICardTemplate();
        placement = &managers.AddComponent<CardPlacement>();
        placement->hideRune = settings.hideRune;
        scores = &managers.AddComponent<ScoreManager>();
        scores->voidRune = settings.voidRune;
    }

    auto board = std::make_unique<Data::Board>();
    board->Deck = std::make_unique<Data::Deck>();
    board->Players = std::make_shared<Data::PlayerList>();
    for (int i = 0; i < settings.players; ++i) board->Players->push_back(std::make_unique<Data::Player>());
    boards->SetBoard(std::move(board), false);
    // Every tableau exists from the start; only the active one is shown.
    for (int i = 0; i < settings.players; ++i) turns->DeactivatePlayer(&Player(i));
    // Has to follow the loop above, because DeactivatePlayer also clears the active player.
    turns->SetActivePlayer(0);
}

TableauSession::~TableauSession() {
    // The loop was built on a reference to the scene, so it goes first.
    loop.reset();
    scene.reset();
}

// `index` must name a player on the board, from 0 to one less than the number of players.
Data::Player& TableauSession::Player(int index) { return *boards->GetPlayer(index); }

Data::Player& TableauSession::ActivePlayer() { return *turns->ActivePlayer(); }

Card* TableauSession::Lay(const Data::Card& data, const CardLay& lay) {
    Card* card = factory->CreateCard(data, true);
    if (!card) return nullptr;
    CardOrientation* orientation = card->GetComponent<CardOrientation>();
    CardGrid* grid = card->GetComponent<CardGrid>();
    if (orientation) {
        // The remainder keeps its sign, which sets the direction: 5 turns become 1 clockwise, -5
        // become 1 counter-clockwise, and 4 become none.
        const int quarters = lay.turns % 4;
        for (int i = 0; i < (quarters < 0 ? -quarters : quarters); ++i) orientation->Rotate(quarters < 0 ? -1.0f : 1.0f);
    }
    Platform::Transform& t = card->GetTransform();
    const float pitch = grid ? grid->Pitch() : 1.0f;
    const glm::vec2 offset = grid ? grid->Offset : glm::vec2(0);
    // The offset is in pitches too, so it is added before scaling: point (3, 1) with offset (0.5,
    // 0.5) and pitch 2 lands at (7, 3). The card keeps its own z.
    const glm::vec2 at = (glm::vec2(static_cast<float>(lay.x), static_cast<float>(lay.y)) + offset) * pitch;
    t.SetPosition({at.x, at.y, t.Position().z});
    if (grid) grid->Snap();
    if (lay.bottom && orientation) orientation->MoveToBottom();
    return card;
}

PlacementRule TableauSession::Confirm(Card& card) {
    // The card is judged against whoever is active now, so confirm it before the turn passes on.
    const PlacementRule refused = placement->Check(card, ActivePlayer());
    if (refused != PlacementRule::None) {
        Discard(card);
        return refused;
    }
    card.FinalizePlacement();
    return PlacementRule::None;
}

// The qualified name picks the free function; a plain Discard would call this method again.
void TableauSession::Discard(Card& card) { Bagwright::Discard(card); }

}  // namespace Bagwright
