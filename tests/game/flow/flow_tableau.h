// A game scene for the flow tests: the board, turn, score, factory and selection managers, a
// board of players, and cards drawn as rows of letters and laid on the active player's
// tableau through the real card factory, so scoring reads real items and real neighbours.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/bag.h"
#include "game/data/board.h"
#include "game/data/card.h"
#include "game/data/item.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/selection_manager.h"
#include "support/test_scene.h"

namespace TestSupport {

class FlowTableau {
public:
    /// The managers, and a board of `players` players with player 0 active.
    explicit FlowTableau(int players = 1);
    FlowTableau(const FlowTableau&) = delete;
    FlowTableau& operator=(const FlowTableau&) = delete;

    Platform::Scene& Scene() { return test.Scene(); }
    void Step(int frames = 1) { test.Step(frames); }

    Bagwright::BoardManager& Boards() { return *boards; }
    Bagwright::TurnManager& Turns() { return *turns; }
    Bagwright::ScoreManager& Scores() { return *scores; }
    Bagwright::Data::Player& Player(int index = 0) { return *boards->GetPlayer(index); }

    /// A one-cell item record of `type`, drawn as `letter` on cards. The void rune is 'V'.
    const Bagwright::Data::Item& Define(char letter, const std::string& name, Bagwright::Constants::ItemType type);
    const Bagwright::Data::Item& Record(char letter) const { return *legend.at(letter); }

    /// A 3 by 4 card whose rows (top first) place one item per letter; '.' is an empty cell.
    /// Items are in row order, left to right.
    const Bagwright::Data::Card& Draw(const std::vector<std::string>& rows);
    /// Makes the in-play card for the active player with its centre at `position` (lattice
    /// points are whole numbers for upright cards) on top of the tableau, and adds it to the
    /// player's bag unless `inBag` is false.
    Bagwright::Card& Lay(const Bagwright::Data::Card& card, glm::vec2 position = {0, 0}, bool inBag = true);
    /// Lays a drawn card.
    Bagwright::Card& Lay(const std::vector<std::string>& rows, glm::vec2 position = {0, 0}, bool inBag = true) {
        return Lay(Draw(rows), position, inBag);
    }

    Bagwright::Data::Squire& MakeSquire(Bagwright::Data::Squire::Fields fields);
    template <class Rule, class... Args>
    const Rule& MakeRule(Args&&... args) {
        auto rule = std::make_unique<Rule>("rule_" + std::to_string(rules.size()), std::forward<Args>(args)...);
        const Rule& ref = *rule;
        rules.push_back(std::move(rule));
        return ref;
    }

    /// "S(1,0)": the item's letter and card cell, for entries read by people.
    std::string Label(const Bagwright::Item* item) const;
    /// Every entry of the player's record: "Adjacent +1 S(0,0) S(1,0)", in order.
    std::vector<std::string> Entries(int player = 0);

private:
    TestScene test;
    Bagwright::SharedFloat pitch{"Snap Distance", 1.0f};
    Bagwright::BoardManager* boards = nullptr;
    Bagwright::TurnManager* turns = nullptr;
    Bagwright::ScoreManager* scores = nullptr;
    Bagwright::CardFactory* factory = nullptr;
    std::map<char, const Bagwright::Data::Item*> legend;
    std::map<const Bagwright::Item*, std::string> labels;
    std::vector<std::unique_ptr<Bagwright::Data::Item>> items;
    std::vector<std::unique_ptr<Bagwright::Data::Bag>> bags;
    std::vector<std::unique_ptr<Bagwright::Data::Card>> cards;
    std::vector<std::unique_ptr<Bagwright::Data::Squire>> squires;
    std::vector<std::unique_ptr<Platform::DataAsset>> rules;
};

}  // namespace TestSupport
