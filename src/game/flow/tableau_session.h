// TableauSession: a headless scene holding what laying cards on a tableau needs (a board with
// its players, turns, selection, the card factory, the placement rules and scoring) and the
// steps a player takes: lay a card, turn it, put it on top or at the bottom, confirm or throw
// it away. The scenario runner and the benchmarks use it; so do the tableau's tests.
#pragma once

#include <memory>

#include "game/data/card.h"
#include "game/data/item.h"
#include "game/data/player.h"
#include "game/data/shared_float.h"
#include "game/tableau/placement_rule.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

namespace Bagwright {

class BoardManager;
class Card;
class CardFactory;
class CardPlacement;
class ScoreManager;
class SelectionManager;
class TurnManager;

struct TableauSessionSettings {
    /// The lattice pitch; required.
    const SharedFloat* snapDist = nullptr;
    /// The scoring's void rune and the placement's hide rune; may be null.
    const Data::Item* voidRune = nullptr;
    const Data::Item* hideRune = nullptr;
    int players = 1;
    /// Physics layers of the card boxes and the item boxes.
    int cardLayer = 8;
    int itemLayer = 9;
};

/// Where and how a card is laid: the lattice point (in pitches) its grid snaps to, clockwise
/// quarter turns (negative: counter-clockwise), and whether it goes under every other card.
struct CardLay {
    int x = 0;
    int y = 0;
    int turns = 0;
    bool bottom = false;
};

class TableauSession {
public:
    explicit TableauSession(const TableauSessionSettings& settings);
    ~TableauSession();
    TableauSession(const TableauSession&) = delete;
    TableauSession& operator=(const TableauSession&) = delete;

    Platform::Scene& Scene() { return *scene; }
    Platform::FrameLoop& Loop() { return *loop; }
    /// The board's player `index`; player 0 is active from the start.
    Data::Player& Player(int index = 0);
    Data::Player& ActivePlayer();

    BoardManager& Boards() { return *boards; }
    TurnManager& Turns() { return *turns; }
    SelectionManager& Selection() { return *selection; }
    CardFactory& Factory() { return *factory; }
    CardPlacement& Placement() { return *placement; }
    ScoreManager& Scores() { return *scores; }

    /// Makes `card` for the active player, selected, and lays it as `lay` says, at rest on the
    /// lattice. Null when the factory cannot build it.
    Card* Lay(const Data::Card& card, const CardLay& lay);
    /// Confirms a laid card as the end of a turn does: when legal it is finally placed and the
    /// result is PlacementRule::None; otherwise it is thrown away and the refusing rule returned.
    PlacementRule Confirm(Card& card);
    /// Takes an unplaced card off the tableau for good, as an unconfirmed card is.
    void Discard(Card& card);

private:
    std::unique_ptr<Platform::Scene> scene;
    std::unique_ptr<Platform::FrameLoop> loop;
    BoardManager* boards = nullptr;
    TurnManager* turns = nullptr;
    SelectionManager* selection = nullptr;
    CardFactory* factory = nullptr;
    CardPlacement* placement = nullptr;
    ScoreManager* scores = nullptr;
};

}  // namespace Bagwright
