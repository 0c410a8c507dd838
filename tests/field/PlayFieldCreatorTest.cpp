#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/FieldFixture.h"

namespace rr::test {
namespace {

std::set<Int2> IndexSet(const std::vector<Int2>& cells) {
    return {cells.begin(), cells.end()};
}

std::set<Int2> BorderIndexes(const FieldFixture& f) {
    std::set<Int2> cells;
    for (const auto& c : f.borders.Borders())
        cells.insert(c->index);
    return cells;
}

std::set<Int2> SavedBorderIndexes(const FieldFixture& f) {
    std::set<Int2> cells;
    for (const auto& b : f.Saved().cellsData.borders)
        cells.insert(b.index);
    return cells;
}

// A clockwise rectangle of rails: its edge is rail, its inside territory, the ring of
// cells just outside it (diagonal corners included) border as far as the grid reaches,
// everything else enemy ground.
struct RectangleCase {
    const char* name;
    std::int32_t gridX, gridY, x0, y0, w, h;
};

class RectangleField : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleField, MarksRailsTerritoryAndBorder) {
    const RectangleCase c = GetParam();
    FieldFixture f;
    f.Load(
        FieldFixture::MakeField(c.gridX, c.gridY, FieldFixture::Rectangle(c.x0, c.y0, c.w, c.h)));

    std::int32_t player = 0;
    std::int32_t border = 0;
    for (std::int32_t x = 0; x < c.gridX; ++x) {
        for (std::int32_t y = 0; y < c.gridY; ++y) {
            const bool inRect = x >= c.x0 && x < c.x0 + c.w && y >= c.y0 && y < c.y0 + c.h;
            const bool inside = x > c.x0 && x < c.x0 + c.w - 1 && y > c.y0 && y < c.y0 + c.h - 1;
            const bool inRing =
                !inRect && x >= c.x0 - 1 && x <= c.x0 + c.w && y >= c.y0 - 1 && y <= c.y0 + c.h;
            const CellState expected = inside   ? CellState::Player
                                       : inRect ? CellState::Rail
                                       : inRing ? CellState::EnemyBorder
                                                : CellState::Enemy;
            EXPECT_EQ(f.State({x, y}), expected) << c.name << " cell " << x << "," << y;
            player += expected == CellState::Player;
            border += expected == CellState::EnemyBorder;
        }
    }
    EXPECT_EQ(static_cast<std::int32_t>(f.playerCells.PlayerCells().size()), player);
    EXPECT_EQ(static_cast<std::int32_t>(f.borders.Borders().size()), border);
    EXPECT_EQ(SavedBorderIndexes(f), BorderIndexes(f));
    EXPECT_EQ(f.Saved().cellsData.borders.size(), f.borders.Borders().size());
}

INSTANTIATE_TEST_SUITE_P(
    Loops, RectangleField,
    ::testing::Values(RectangleCase{"twelve rails round 2 x 2", 8, 8, 2, 2, 4, 4},
                      RectangleCase{"filling the whole grid", 4, 4, 0, 0, 4, 4},
                      RectangleCase{"touching the left and bottom edges", 7, 6, 0, 0, 5, 4},
                      RectangleCase{"wide and flat", 12, 7, 3, 2, 7, 3}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// The L-shaped territory {(2, 2), (3, 2), (2, 3)}: the inner corner (3, 3) marks the
// not yet processed rail cell (4, 3) as border, and it stays listed after it became a rail.
TEST(PlayFieldCreator, InnerCornerLeavesLaterRailListedAsBorder) {
    FieldFixture f;
    f.Load(FieldFixture::MakeField(6, 6,
                                   {{1, 1},
                                    {1, 2},
                                    {1, 3},
                                    {1, 4},
                                    {2, 4},
                                    {3, 4},
                                    {3, 3},
                                    {4, 3},
                                    {4, 2},
                                    {4, 1},
                                    {3, 1},
                                    {2, 1}}));

    EXPECT_EQ(IndexSet(f.playerCells.PlayerCells()), (std::set<Int2>{{2, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(f.State({4, 3}), CellState::Rail);
    EXPECT_TRUE(f.borders.IsBorder(f.Cell({4, 3})));
    EXPECT_TRUE(SavedBorderIndexes(f).count({4, 3}));
    // The rail before the corner was already a rail and is never touched.
    EXPECT_FALSE(f.borders.IsBorder(f.Cell({3, 4})));
    EXPECT_EQ(f.State({4, 4}), CellState::EnemyBorder);
}

// A loop that runs the wrong way round marks the outside as territory; the runs to the
// right then find no rail before the grid's edge and must stop there.
TEST(PlayFieldCreator, RunWithoutRailStopsAtGridEdge) {
    FieldFixture f;
    std::vector<Int2> loop = FieldFixture::Rectangle(2, 2, 4, 4);
    std::reverse(loop.begin(), loop.end());
    f.Load(FieldFixture::MakeField(8, 8, loop));

    for (std::int32_t y = 1; y <= 6; ++y) {
        EXPECT_EQ(f.State({6, y}), CellState::Player) << y;
        EXPECT_EQ(f.State({7, y}), CellState::Player) << y;
    }
    EXPECT_EQ(f.State({7, 0}), CellState::Enemy);
    EXPECT_EQ(f.State({3, 3}), CellState::EnemyBorder);
}

}  // namespace
}  // namespace rr::test
