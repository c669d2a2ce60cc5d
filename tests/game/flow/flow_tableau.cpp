/*
 * Sets up a board with real managers, turns rows of letters into cards in play and reports the
 * score as short text. Define ties a letter to an item record, Draw looks letters up to build a
 * bag and a card record, and Lay creates the card in play and labels its items. Entries then joins
 * those labels to the score points. The records are held through unique_ptr, so references handed
 * out stay valid while more are added, for as long as the FlowTableau lives.
 */
#include "flow_tableau.h"

#include "game/data/player.h"
#include "game/util/util.h"
#include "game/tableau/card_template.h"
#include "game/tableau/item.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace TestSupport {

using namespace Bagwright;
using Constants::ItemType;

FlowTableau::FlowTableau(int players) {
    // Must come before the managers are set up, because the score manager is given this record and
    // Record throws for a letter that is not defined.
    Define('V', "Void Rune", ItemType::Rune);
    {
        Platform::Scene::ConstructionScope scope(Scene());
        Platform::GameObject& managers = Scene().CreateObject("Managers");
        boards = &managers.AddComponent<BoardManager>();
        turns = &managers.AddComponent<TurnManager>();
        scores = &managers.AddComponent<ScoreManager>();
        scores->voidRune = &Record('V');
        factory = &managers.AddComponent<CardFactory>();
        CardTemplateSettings settings;
        // Points at a member, not a local, so the distance outlives this constructor along with
        // the template that uses it.
        settings.snapDist = &pitch;
        factory->cardTemplate = MakeCardTemplate(settings);
        managers.AddComponent<SelectionManager>();
    }
    auto board = std::make_unique<Data::Board>();
    board->Deck = std::make_unique<Data::Deck>();
    board->Players = std::make_shared<Data::PlayerList>();
    for (int i = 0; i < players; ++i) board->Players->push_back(std::make_unique<Data::Player>());
    boards->SetBoard(std::move(board), false);
    // The index refers to the players of the board set just above, so that order matters and at
    // least one player is needed.
    turns->SetActivePlayer(0);
}

const Data::Item& FlowTableau::Define(char letter, const std::string& name, ItemType type) {
    Data::Item::Fields fields;
    fields.DisplayName = name;
    fields.Type = type;
    fields.Bounds = {Data::CellRect{0, 0, 1, 1}};
    items.push_back(std::make_unique<Data::Item>(name, std::move(fields)));
    // Defining a letter again redirects it to the new record. The old record stays in items, so
    // cards already drawn with it remain valid.
    legend[letter] = items.back().get();
    return *items.back();
}

const Data::Card& FlowTableau::Draw(const std::vector<std::string>& rows) {
    Data::Bag::Fields bag;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == '.') continue;
            // The column gives x and the row gives y, counted from the top: the rows ".S" and "V."
            // put S at (1,0) and V at (0,1).
            bag.Contents.emplace_back(Record(rows[y][x]), Data::Cell{x, y}, Constants::ItemOrientation::Zero);
        }
    }
    const std::string name = "card_" + std::to_string(cards.size());
    // The bag is stored first because the card record keeps a pointer to it.
    bags.push_back(std::make_unique<Data::Bag>(name + "_bag", std::move(bag)));
    cards.push_back(std::make_unique<Data::Card>(name, Data::Card::Fields{{}, {}, bags.back().get()}));
    return *cards.back();
}

Card& FlowTableau::Lay(const Data::Card& data, glm::vec2 position, bool inBag) {
    Card* card = factory->CreateCard(data, false);
    // Only x and y are replaced; the depth chosen by the factory is kept, as it decides how the
    // card stacks.
    card->GetTransform().SetPosition({position.x, position.y, card->GetTransform().Position().z});
    const auto& contents = data.Bag()->Contents();
    for (size_t i = 0; i < card->Items().size(); ++i) {
        // Items are matched to the bag's contents by index, so both lists must be in the same
        // order. An S placed at column 1 of the top row is labelled "S(1,0)".
        const Data::Cell cell = contents[i].Position;
        char letter = '?';
        for (const auto& [l, record] : legend) {
            if (record == contents[i].Item()) letter = l;
        }
        labels[card->Items()[i].Get()] = std::string(1, letter) + "(" + std::to_string(cell.X) + "," +
                                         std::to_string(cell.Y) + ")";
    }
    if (inBag) turns->ActivePlayer()->AddToBag(*card);
    return *card;
}

Data::Squire& FlowTableau::MakeSquire(Data::Squire::Fields fields) {
    squires.push_back(std::make_unique<Data::Squire>("squire_" + std::to_string(squires.size()), std::move(fields)));
    return *squires.back();
}

std::string FlowTableau::Label(const Item* item) const {
    // Items that were not laid through Lay have no label and come out as "?".
    auto it = labels.find(item);
    return it == labels.end() ? "?" : it->second;
}

// Turns each score point into one line: the type, the display text, then the labels of the items
// involved in their stored order.
std::vector<std::string> FlowTableau::Entries(int player) {
    std::vector<std::string> out;
    for (const TableauPoint& point : scores->GetPlayerScore(Player(player)).Scores) {
        std::string text = Platform::EnumName(point.Type) + " " + point.GetDisplayText();
        for (const auto& item : point.Items) text += " " + Label(item.Get());
        out.push_back(text);
    }
    return out;
}

}  // namespace TestSupport
