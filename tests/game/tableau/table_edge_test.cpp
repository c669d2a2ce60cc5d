// A card pushed past an edge of the table comes to rest on the outermost lattice point inside
// it, on both tables and in every quarter turn: never half a cell off the lattice.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/table_bounds.h"
#include "platform/scene/transform.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;

struct Edge {
    const char* table;
    glm::vec2 bounds;
    int turns;
    glm::ivec2 push;  // the direction the card is pushed off the table
};
void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.table << " turned " << e.turns << " pushed " << e.push.x << "," << e.push.y;
}

class TableEdges : public TableauTest::TableauFixture, public ::testing::WithParamInterface<Edge> {};

TEST_P(TableEdges, ACardRestsOnTheLatticeInsideTheTable) {
    const Edge& e = GetParam();
    Session().Factory().tableauBounds = e.bounds;
    Card& card = Lay({"Lone Sword", {e.push.x * 9, e.push.y * 9, e.turns}});
    Session().Loop().RunFrames(240, 1.0f / 60.0f);
    const CardGrid& grid = *card.GetComponent<CardGrid>();
    const glm::vec2 at(card.GetTransform().Position());
    const glm::vec2 lattice = at / grid.Pitch() - grid.Offset;
    EXPECT_NEAR(lattice.x, std::round(lattice.x), 1e-4) << "x " << at.x;
    EXPECT_NEAR(lattice.y, std::round(lattice.y), 1e-4) << "y " << at.y;
    const glm::vec2 half = e.bounds * 0.5f;
    EXPECT_LE(std::abs(at.x), half.x + 1e-4);
    EXPECT_LE(std::abs(at.y), half.y + 1e-4);
    // As far out as the lattice allows: one more pitch would leave the table.
    for (int axis = 0; axis < 2; ++axis) {
        if (e.push[axis] == 0) continue;
        EXPECT_GT(std::abs(at[axis]) + grid.Pitch(), half[axis] + 1e-4) << "axis " << axis;
    }
}

std::vector<Edge> AllEdges() {
    std::vector<Edge> edges;
    const std::pair<const char*, glm::vec2> tables[] = {{"one set", TableBounds::OneSet},
                                                        {"both sets", TableBounds::BothSets}};
    const glm::ivec2 pushes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
    for (const auto& [name, bounds] : tables)
        for (int turns = 0; turns < 4; ++turns)
            for (glm::ivec2 push : pushes) edges.push_back({name, bounds, turns, push});
    return edges;
}

INSTANTIATE_TEST_SUITE_P(Table, TableEdges, ::testing::ValuesIn(AllEdges()), [](const auto& info) {
    const Edge& e = info.param;
    auto dir = [](int v) { return v > 0 ? "Plus" : v < 0 ? "Minus" : "Zero"; };
    return std::string(e.table[0] == 'o' ? "OneSet" : "BothSets") + "Turned" + std::to_string(e.turns) + "X" +
           dir(e.push.x) + "Y" + dir(e.push.y);
});

}  // namespace
