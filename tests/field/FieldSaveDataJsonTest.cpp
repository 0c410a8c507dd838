/*
 * Checks the JSON form of field saves and level start data from both sides: the exact text that is
 * written and what the parsers accept, repair or refuse. SmallField and kSmallFieldText are one
 * record in two forms, so a change to either must be matched in the other. The parsers return a
 * result holding either data or an error string. The tests therefore assert data before
 * dereferencing it, and look for the caller's source name at the front of an error. Duplicate
 * records are not errors: they are dropped and reported through an optional list of warnings.
 */
#include <gtest/gtest.h>

#include "field/FieldSaveData.h"
#include "field/LevelStartData.h"

namespace rr {
namespace {

// A 5x5 field whose indexes all have whole lengths, so the text is exact.
FieldSaveData SmallField() {
    // These floats are sums of powers of two, so they are held exactly and print without rounding
    // digits.
    auto property =
        std::make_shared<FieldProperty>(5, 5, 1.5f, Vec2{0.5f, -2.0f}, Vec2{0.25f, 0.0f});
    // The constructor takes fakes, pendings, rails and borders in that order. The stored length is
    // sqrt(x*x + y*y), so (3, 4) and (4, 3) give 5.0 while (1, 0) and (0, 1) give 1.0.
    CellsData cells({Int2{3, 4}}, {Int2{0, 0}}, {RailSaveData({1, 0}, {0, 1}, {4, 3})},
                    {BorderSaveData({4, 3}, 7)});
    return FieldSaveData(property, cells);
}

// Compared byte for byte, so member order, number format and key spelling are all part of the
// format. Keys such as "GridsizeX" and "bordrs" must stay spelled this way, or the reading tests
// below stop finding their members.
constexpr const char* kSmallFieldText =
    R"({"fieldProperty":{"GridsizeX":5,"GridsizeY":5,"CellSize":1.5,"StartPose":{"x":0.5,"y":-2.0},)"
    R"("offset":{"x":0.25,"y":0.0}},"CellsData":{"fakes":[{"x":3,"y":4,"magnitude":5.0}],)"
    R"("pendings":[{"x":0,"y":0,"magnitude":0.0}],"rails":[{"index":{"x":1,"y":0,"magnitude":1.0},)"
    R"("NextNeighborIndex":{"x":0,"y":1,"magnitude":1.0},"PrevNeighborIndex":{"x":4,"y":3,"magnitude":5.0}}],)"
    R"("bordrs":[{"index":{"x":4,"y":3,"magnitude":5.0},"enemyCount":7}]}})";

// Compares member by member because fieldProperty is a pointer, and two separately built fields
// hold different pointers to equal values. Both fieldProperty pointers must be set, as they are
// dereferenced without a check.
void ExpectSameField(const FieldSaveData& a, const FieldSaveData& b) {
    EXPECT_EQ(a.fieldProperty->gridSizeX, b.fieldProperty->gridSizeX);
    EXPECT_EQ(a.fieldProperty->gridSizeY, b.fieldProperty->gridSizeY);
    EXPECT_EQ(a.fieldProperty->cellSize, b.fieldProperty->cellSize);
    EXPECT_EQ(a.fieldProperty->startPose, b.fieldProperty->startPose);
    EXPECT_EQ(a.fieldProperty->offset, b.fieldProperty->offset);
    EXPECT_EQ(a.cellsData.fakes, b.cellsData.fakes);
    EXPECT_EQ(a.cellsData.pendings, b.cellsData.pendings);
    EXPECT_EQ(a.cellsData.rails, b.cellsData.rails);
    EXPECT_EQ(a.cellsData.borders, b.cellsData.borders);
}

TEST(FieldSaveDataJson, WritesMembersInRecordOrderWithLengths) {
    EXPECT_EQ(SerializeFieldSaveData(SmallField()), kSmallFieldText);
}

TEST(FieldSaveDataJson, ReadsItsOwnTextBack) {
    const auto parsed = ParseFieldSaveData(kSmallFieldText, "test");
    ASSERT_TRUE(parsed.data) << parsed.error;
    ExpectSameField(*parsed.data, SmallField());
    // Writing the parsed data again also covers whatever the text holds beyond the members
    // compared above.
    EXPECT_EQ(SerializeFieldSaveData(*parsed.data), kSmallFieldText);
}

// Texts written by hand or by older builds: missing lists stay empty, unknown
// members and the stored lengths are ignored.
TEST(FieldSaveDataJson, ReadsPartialTexts) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<Int2> fakes;
        std::size_t rails;
        std::size_t borders;
    };
    // In the last case the stored length 99 contradicts the cell (2, 1), and the fake still has to
    // come out as plain (2, 1). Its border gives no length at all.
    const Case cases[] = {
        {"no lists", R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{}})", {}, 0, 0},
        {"no cells at all", R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3}})", {}, 0, 0},
        {"null list",
         R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{"rails":null}})",
         {},
         0,
         0},
        {"unknown members",
         R"({"extra":1,"fieldProperty":{"GridsizeX":3,"GridsizeY":3,"colour":"red"},)"
         R"("CellsData":{"fakes":[{"x":2,"y":1,"magnitude":99,"z":4}],"more":[1],)"
         R"("bordrs":[{"index":{"x":1,"y":1},"enemyCount":2,"wave":3}]}})",
         {Int2{2, 1}},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseFieldSaveData(c.text, "test");
        // A failed ASSERT leaves the whole test, so the cases after it do not run; the trace names
        // the case that stopped it.
        ASSERT_TRUE(parsed.data) << parsed.error;
        EXPECT_EQ(parsed.data->cellsData.fakes, c.fakes);
        EXPECT_TRUE(parsed.data->cellsData.pendings.empty());
        EXPECT_EQ(parsed.data->cellsData.rails.size(), c.rails);
        EXPECT_EQ(parsed.data->cellsData.borders.size(), c.borders);
        EXPECT_EQ(parsed.data->fieldProperty->gridSizeX, 3);
    }
}

// A refused text yields no data at all, even when only one of its cells is bad.
TEST(FieldSaveDataJson, RefusesTextsThatAreNoField) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Grid bounds are half-open: in a 3x3 grid the valid coordinates are 0 to 2, so x = 3 is
    // already outside. In the rail case the index (1, 1) and the next neighbour (1, 2) are inside,
    // which leaves the previous neighbour (1, 9) as the sole reason for refusal.
    const Case cases[] = {
        {"broken JSON", R"({"fieldProperty":)", "does not parse"},
        {"not an object", "[1,2]", "does not parse"},
        {"list of the wrong kind", R"({"CellsData":{"fakes":{"x":1}}})", "does not parse"},
        {"index of the wrong kind", R"({"CellsData":{"fakes":[{"x":"one","y":0}]}})",
         "does not parse"},
        {"fake outside the grid",
         R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{"fakes":[{"x":3,"y":0}]}})",
         "fakes cell (3, 0) lies outside the 3x3 grid"},
        {"pending below zero",
         R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{"pendings":[{"x":0,"y":-1}]}})",
         "pendings cell (0, -1)"},
        {"rail neighbour outside",
         R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{"rails":[{"index":{"x":1,"y":1},)"
         R"("NextNeighborIndex":{"x":1,"y":2},"PrevNeighborIndex":{"x":1,"y":9}}]}})",
         "rails PrevNeighborIndex (1, 9)"},
        {"border outside",
         R"({"fieldProperty":{"GridsizeX":3,"GridsizeY":3},"CellsData":{"bordrs":[{"index":{"x":5,"y":1}}]}})",
         "bordrs cell (5, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseFieldSaveData(c.text, "fieldProgress");
        EXPECT_FALSE(parsed.data);
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. The reason in the next check may stand anywhere in the message.
        EXPECT_EQ(parsed.error.rfind("fieldProgress: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

// Records count as duplicates by cell alone: the second rail at (0, 0) has its neighbours swapped,
// and the second border has 9 enemies instead of 4, yet both are dropped.
TEST(FieldSaveDataJson, KeepsOnlyTheFirstRecordOfACell) {
    const char* text =
        R"({"fieldProperty":{"GridsizeX":4,"GridsizeY":4},"CellsData":{)"
        R"("fakes":[{"x":1,"y":1},{"x":2,"y":2},{"x":1,"y":1}],)"
        R"("rails":[{"index":{"x":0,"y":0},"NextNeighborIndex":{"x":0,"y":1},"PrevNeighborIndex":{"x":1,"y":0}},)"
        R"({"index":{"x":0,"y":0},"NextNeighborIndex":{"x":1,"y":0},"PrevNeighborIndex":{"x":0,"y":1}}],)"
        R"("bordrs":[{"index":{"x":3,"y":3},"enemyCount":4},{"index":{"x":3,"y":3},"enemyCount":9}]}})";
    std::vector<std::string> warnings;
    const auto parsed = ParseFieldSaveData(text, "fieldProgress", &warnings);
    ASSERT_TRUE(parsed.data) << parsed.error;
    const auto& cells = parsed.data->cellsData;
    // The kept records stay in text order: (1, 1), (2, 2), (1, 1) becomes (1, 1), (2, 2).
    EXPECT_EQ(cells.fakes, (std::vector<Int2>{{1, 1}, {2, 2}}));
    EXPECT_EQ(cells.rails, (std::vector<RailSaveData>{RailSaveData({0, 0}, {0, 1}, {1, 0})}));
    EXPECT_EQ(cells.borders, (std::vector<BorderSaveData>{BorderSaveData({3, 3}, 4)}));
    // The whole list is compared, so the order of the warnings counts too: fakes, then rails, then
    // borders.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "fieldProgress: duplicate fakes record of cell (1, 1) dropped",
                            "fieldProgress: duplicate rails record of cell (0, 0) dropped",
                            "fieldProgress: duplicate bordrs record of cell (3, 3) dropped",
                        }));
}

TEST(LevelStartDataJson, RoundTripsAndDefaults) {
    LevelStartData data;
    // The repeated position is deliberate input: unlike the cell lists of a field, this list is
    // not reduced to one entry per cell.
    data.startWavePositions = {{3, 4}, {3, 4}};
    data.startIgnoreCells = {{0, 0}};
    data.startTrainCell = {4, 3};
    const std::string text = SerializeLevelStartData(data);
    EXPECT_EQ(
        text,
        R"({"StartWavePositions":[{"x":3,"y":4,"magnitude":5.0},{"x":3,"y":4,"magnitude":5.0}],)"
        R"("StartIgnoreCells":[{"x":0,"y":0,"magnitude":0.0}],"startTraincell":{"x":4,"y":3,"magnitude":5.0}})");
    const auto back = ParseLevelStartData(text, "level");
    ASSERT_TRUE(back.data) << back.error;
    // The same rail may face enemy ground twice; both entries stay.
    EXPECT_EQ(back.data->startWavePositions, data.startWavePositions);
    EXPECT_EQ(back.data->startIgnoreCells, data.startIgnoreCells);
    EXPECT_EQ(back.data->startTrainCell, data.startTrainCell);

    // An object with none of the known members still parses, giving empty lists and the train cell
    // (0, 0). Only text that is not valid JSON is refused below.
    const auto empty = ParseLevelStartData(R"({"other":true})", "level");
    ASSERT_TRUE(empty.data);
    EXPECT_TRUE(empty.data->startWavePositions.empty());
    EXPECT_TRUE(empty.data->startIgnoreCells.empty());
    EXPECT_EQ(empty.data->startTrainCell, (Int2{0, 0}));

    const auto broken = ParseLevelStartData("{", "level 3");
    EXPECT_FALSE(broken.data);
    EXPECT_EQ(broken.error.rfind("level 3: ", 0), 0u);
}

}  // namespace
}  // namespace rr
