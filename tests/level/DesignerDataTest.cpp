/*
 * Loads small asset folders through DesignerData::Load and checks which are accepted and what the
 * error says for the rest. The fixture writes a temporary folder on disk from the repository's own
 * balance, zones and scene plus one generated 12 by 12 level; a test then overwrites or swaps
 * files in it, loads, and looks at the error's file, member and message. Tests with a table of
 * cases rebuild the folder for every case, so one case's damage never reaches the next. Values are
 * damaged either by editing parsed JSON or, where the number or kind of damage calls for it, by
 * replacing exact text in the shipped files, which ties those cases to the files' present values
 * and spacing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "designer/DesignerData.h"
#include "engine/FileAssetSource.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text and no failure here; the trouble shows later,
// when the text is loaded, parsed or searched.
std::string ReadRepoAsset(const std::string& name) {
    std::ifstream in(fs::path(RAILRING_SOURCE_DIR) / "assets" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An assets folder made of the repository's balance, zones and scene and one test level.
class DesignerDataTest : public ::testing::Test {
  public:
    // Also called by hand between the cases of one test, so it must work on a folder that already
    // exists.
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        root = fs::temp_directory_path() /
               ("railring-assets-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier case or an interrupted run left, such as extra level files or
        // links; creating a link under a name still taken would throw.
        fs::remove_all(root);
        fs::create_directories(root / "levels");
        Write("balance.json", ReadRepoAsset("balance.json"));
        Write("zones.json", ReadRepoAsset("zones.json"));
        Write("scene.json", ReadRepoAsset("scene.json"));
        Write("levels.json", R"({"levels": ["levels/a.json"]})");
        Write("levels/a.json",
              DesignerData::WriteLevel(MakeRectLevel("a", 12, 12, {4, 4}, {7, 7})));
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces the whole file; its folder must already exist. The temporary stream closes at the
    // end of the statement, so the text is on disk before a following Load. The members are public
    // because the cases' lambdas reach them through a DesignerDataTest reference.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / name) << text;
    }

    // Reads the folder as it stands at the call, so every change has to be written first. The
    // result must be asked ok() before its value or error is used.
    AssetResult<DesignerData> Load() { return DesignerData::Load(FileAssetSource(root)); }

    // Fresh assets with file written as text are refused in one line naming file and member,
    // and saying says.
    void ExpectRefused(const std::string& file, const std::string& text, const std::string& member,
                       const std::string& says = {}) {
        // Starts from whole files, so the one written next is the only damage and the error can be
        // put down to it.
        SetUp();
        Write(file, text);
        auto data = Load();
        // Leaves only this helper when the load succeeds, so a caller's loop still goes on to its
        // remaining cases.
        ASSERT_FALSE(data.ok());
        EXPECT_EQ(data.error().file, file);
        EXPECT_EQ(data.error().member, member) << data.error().Message();
        // With says left at its default this matches any message, and only the file and the member
        // are really compared.
        EXPECT_NE(data.error().Message().find(says), std::string::npos) << data.error().Message();
        EXPECT_EQ(data.error().Message().find('\n'), std::string::npos);
    }

    fs::path root;
};

// The counts follow from the folder: levels.json lists one level, while the three zones and the 5
// coins come from the repository's files and must be changed here along with them.
TEST_F(DesignerDataTest, TheRepositoryAssetsAndATestLevelLoad) {
    auto data = Load();
    // The text after << is evaluated only when the check fails, so error() is not called on a
    // result that loaded.
    ASSERT_TRUE(data.ok()) << data.error().Message();
    EXPECT_EQ(data.value().levels.size(), 1u);
    EXPECT_EQ(data.value().zones.size(), 3u);
    EXPECT_EQ(data.value().balance.coinsPerUnit, 5);
}

// The error names the place a designer has to look at, which need not be the file that was
// changed: a missing level is blamed on its entry in levels.json, and an emptied zone list on the
// level that asks for a zone.
TEST_F(DesignerDataTest, ABadFileStopsTheLoadNamingFileAndMember) {
    struct Case {
        const char* name;
        // A function instead of ready text, because the change must be made after the loop has
        // rebuilt the folder.
        std::function<void(DesignerDataTest&)> breakIt;
        const char* file;
        const char* member;
    };
    const Case cases[] = {
        {"balance missing a member",
         [](DesignerDataTest& t) {
             std::string b = ReadRepoAsset("balance.json");
             // The comma goes with the member so the rest stays valid JSON and the loader meets a
             // missing member, not a syntax error. If the shipped value or spacing changes, find
             // returns npos and replace throws, which fails the test.
             b.replace(b.find("\"EnemyHp\": 20.0,"), std::string("\"EnemyHp\": 20.0,").size(), "");
             t.Write("balance.json", b);
         },
         "balance.json", "EnemyHp"},
        {"balance of the wrong kind",
         [](DesignerDataTest& t) {
             std::string b = ReadRepoAsset("balance.json");
             b.replace(b.find("\"coinsPerUnit\": 5"), std::string("\"coinsPerUnit\": 5").size(),
                       "\"coinsPerUnit\": \"five\"");
             t.Write("balance.json", b);
         },
         "balance.json", "coinsPerUnit"},
        {"level file missing",
         [](DesignerDataTest& t) { t.Write("levels.json", R"({"levels": ["levels/b.json"]})"); },
         "levels.json", "levels[0]"},
        {"level path leaving the folder",
         [](DesignerDataTest& t) { t.Write("levels.json", R"({"levels": ["../balance.json"]})"); },
         "levels.json", "levels[0]"},
        {"no levels", [](DesignerDataTest& t) { t.Write("levels.json", R"({"levels": []})"); },
         "levels.json", "levels"},
        {"zone without a look",
         [](DesignerDataTest& t) { t.Write("zones.json", R"({"zones": []})"); }, "levels/a.json",
         "LevelZoneType"},
        {"level without waves",
         [](DesignerDataTest& t) {
             // Goes through the level writer, so everything except the empty wave list is as in
             // the level that loads.
             LevelData l = MakeRectLevel("a", 12, 12, {4, 4}, {7, 7});
             l.waves.clear();
             t.Write("levels/a.json", DesignerData::WriteLevel(l));
         },
         "levels/a.json", "waves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.breakIt(*this);
        auto data = Load();
        // Ends the whole test, not just this case, since there is no error to look at when the
        // load succeeded.
        ASSERT_FALSE(data.ok());
        EXPECT_EQ(data.error().file, c.file);
        EXPECT_EQ(data.error().member, c.member);
        EXPECT_EQ(data.error().Message().find('\n'), std::string::npos);
    }
}

// The repository's balance with one member set to a value.
std::string BalanceWith(const std::string& member, const Json& value) {
    // Works on parsed JSON, so it does not depend on the shipped value or spacing. A member name
    // that is not in the file would be added rather than reported.
    Json b = Json::parse(ReadRepoAsset("balance.json"));
    b[member] = value;
    return b.dump();
}

// The test level with a change made to it, and to its field text when field is given.
std::string LevelWith(const std::function<void(LevelData&)>& change,
                      const std::function<void(Json&)>& field = nullptr) {
    LevelData l = MakeRectLevel("a", 12, 12, {4, 4}, {7, 7});
    change(l);
    // The field is JSON kept as a text inside the level, so it has to be parsed, changed and
    // written back as text. This runs after change and therefore sees any field text that change
    // put in.
    if (field) {
        Json f = Json::parse(l.saveFieldData);
        field(f);
        l.saveFieldData = f.dump();
    }
    return DesignerData::WriteLevel(l);
}

TEST_F(DesignerDataTest, NumbersOutsideWhatTheGameCanPlayAreRefusedNamingTheMember) {
    struct Case {
        const char* file;
        std::string text;
        const char* member;
    };
    // LevelWith calls its first function without a check, and an empty std::function would throw,
    // so cases that touch only the field pass this.
    const auto noChange = [](LevelData&) {};
    // The expected members are the names in the JSON files, odd spellings included, not the C++
    // field names. Zero stands beside the negative values where a limit excludes zero itself, as
    // for EnemyHp and fireDelay.
    const Case cases[] = {
        {"balance.json", BalanceWith("EnemyHp", -1), "EnemyHp"},
        {"balance.json", BalanceWith("EnemyHp", 0), "EnemyHp"},
        {"balance.json", BalanceWith("fireDelay", 0), "fireDelay"},
        {"balance.json", BalanceWith("fireDelay", -1), "fireDelay"},
        {"balance.json", BalanceWith("StartSpeed", -0.5), "StartSpeed"},
        {"balance.json", BalanceWith("StartSpeed", 0), "StartSpeed"},
        {"balance.json", BalanceWith("StartDamage", 0), "StartDamage"},
        {"balance.json", BalanceWith("multiplyEnemyHpPerWave", -3), "multiplyEnemyHpPerWave"},
        {"balance.json", BalanceWith("startPriceAdd", 0), "startPriceAdd"},
        {"balance.json", BalanceWith("multiplyCoinPerWave", 1e30), "multiplyCoinPerWave"},
        {"balance.json", BalanceWith("coinsPerUnit", -5), "coinsPerUnit"},
        {"balance.json", BalanceWith("startCarriageCount", 1000000), "startCarriageCount"},
        {"levels/a.json", LevelWith([](LevelData& l) { l.waves[0].waveCellOffset = 2147483647; }),
         "waves[0].WaveCellOffset"},
        {"levels/a.json", LevelWith([](LevelData& l) { l.waves[0].waveCellOffset = 13; }),
         "waves[0].WaveCellOffset"},
        {"levels/a.json", LevelWith([](LevelData& l) { l.waves[0].enemiesPerCell = 1001; }),
         "waves[0].enemiesPerCell"},
        {"levels/a.json", LevelWith([](LevelData& l) { l.enemiesPerWave[0] = 2000000000; }),
         "enemiesPerwaves[0]"},
        {"levels/a.json", LevelWith([](LevelData& l) {
             // The par cases break one rule at a time: a zero first value, a first value above the
             // second, a second value that is too large, then one value and three values instead
             // of two.
             l.par = {0.0f, 10.0f};
         }),
         "par"},
        {"levels/a.json", LevelWith([](LevelData& l) {
             l.par = {20.0f, 10.0f};
         }),
         "par"},
        {"levels/a.json", LevelWith([](LevelData& l) {
             l.par = {10.0f, 400000.0f};
         }),
         "par"},
        {"levels/a.json", LevelWith([](LevelData& l) { l.par = {10.0f}; }), "par"},
        {"levels/a.json", LevelWith([](LevelData& l) {
             l.par = {10.0f, 20.0f, 30.0f};
         }),
         "par"},
        {"levels/a.json",
         LevelWith(noChange, [](Json& f) { f["fieldProperty"]["GridsizeX"] = 1000000000; }),
         "saveFieldData.fieldProperty"},
        {"levels/a.json",
         LevelWith(noChange, [](Json& f) { f["fieldProperty"]["offset"]["x"] = 1e12; }),
         "saveFieldData.fieldProperty.offset.x"},
        {"levels/a.json",
         LevelWith(noChange,
                   [](Json& f) {
                       // Replaces the whole list, so the bad record is sure to be at index 0. Its
                       // index is consistent (3 and 4 give a magnitude of 5), which leaves
                       // enemyCount as the only thing to refuse.
                       f["CellsData"]["bordrs"] =
                           Json::array({{{"index", {{"x", 3}, {"y", 4}, {"magnitude", 5}}},
                                         {"enemyCount", 1000000000}}});
                   }),
         "saveFieldData.CellsData.bordrs[0].enemyCount"},
        {"levels/a.json", LevelWith([](LevelData& l) {
             Json start = Json::parse(l.startBorderData);
             Json& ignored = start["StartIgnoreCells"];
             // Put in front so that the error must name index 0 whatever the list held. The
             // magnitude fits the cell, as the root of 25 + 1 is about 5.1, so the y of -1 is what
             // is wrong.
             ignored.insert(ignored.begin(), Json{{"x", 5}, {"y", -1}, {"magnitude", 5.1}});
             l.startBorderData = start.dump();
         }),
         "startborderData.StartIgnoreCells[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.member);
        ExpectRefused(c.file, c.text, c.member);
    }
}

// text with the first from replaced by to; the test fails when from is not there.
std::string Planted(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The text then
    // comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Numbers a double cannot hold are refused by the JSON parser itself, in every designer file
// and in the field and start texts inside a level: one line naming the file and the member,
// never an abort.
TEST_F(DesignerDataTest, NumbersPastADoublesRangeAreRefusedNamingTheMember) {
    struct Case {
        const char* file;
        std::string text;
        const char* member;
        // What the line says besides, where the member is a text holding JSON.
        const char* says;
    };
    const std::string balance = ReadRepoAsset("balance.json");
    const std::string zones = ReadRepoAsset("zones.json");
    const std::string scene = ReadRepoAsset("scene.json");
    const LevelData level = MakeRectLevel("a", 12, 12, {4, 4}, {7, 7});
    // Plants the number before the level is written, because the writer escapes the quotes of this
    // inner JSON and the search text would no longer match. The inner text has no space after its
    // colons, unlike the shipped files.
    auto levelWithField = [&](const std::string& from, const std::string& to) {
        LevelData l = level;
        l.saveFieldData = Planted(l.saveFieldData, from, to);
        return DesignerData::WriteLevel(l);
    };
    auto levelWithStart = [&](const std::string& from, const std::string& to) {
        LevelData l = level;
        l.startBorderData = Planted(l.startBorderData, from, to);
        return DesignerData::WriteLevel(l);
    };
    const std::string levelText = DesignerData::WriteLevel(level);
    // The largest double is about 1.797e308, so 1.8e308 is only just past it and 1e309 clearly is.
    // Such numbers are planted as text because a parsed Json value could not carry them. Where the
    // old number cannot be matched, the new one goes in front and the old one is left under an
    // extra member ("x" or "z"), which keeps the JSON well formed.
    const Case cases[] = {
        {"balance.json", Planted(balance, "\"coinsPerUnit\": 5", "\"coinsPerUnit\": 1e309"),
         "coinsPerUnit", "number overflow"},
        {"balance.json", Planted(balance, "\"EnemyHp\": 20.0", "\"EnemyHp\": -1e309"), "EnemyHp",
         "number overflow"},
        {"balance.json",
         Planted(balance, "\"multiplyPriceMergeLvl\": 0.5",
                 "\"multiplyPriceMergeLvl\": 1e99999999999999999999"),
         "multiplyPriceMergeLvl", "number overflow"},
        {"balance.json", Planted(balance, "\"StartSpeed\": 1.2", "\"StartSpeed\": 1.8e308"),
         "StartSpeed", "number overflow"},
        // Within a double but past a float: refused by the reader rather than converted.
        {"balance.json", Planted(balance, "\"StartDamage\": 6.5", "\"StartDamage\": 1e300"),
         "StartDamage", "expected a number"},
        {"zones.json", Planted(zones, "\"time\": 0.5", "\"time\": 1e309"),
         "zones[0].EnemyWaveGradient[1].time", "number overflow"},
        {"zones.json", Planted(zones, "[0.36, 0.55, 0.27]", "[0.36, 1e400, 0.27]"),
         "zones[0].planeMaterial.color[1]", "number overflow"},
        {"scene.json", Planted(scene, "\"fieldOfView\": 45", "\"fieldOfView\": 1e309"),
         "cameraFraming.fieldOfView", "number overflow"},
        {"scene.json", Planted(scene, "-9.5", "-9e999"), "cameraOffset[2]", "number overflow"},
        {"levels.json", R"({"levels": ["levels/a.json", 1e309]})", "levels[1]", "number overflow"},
        {"levels/a.json",
         Planted(levelText, "\"enemiesPerCell\": ", "\"enemiesPerCell\": 1e309, \"x\": "),
         "waves[0].enemiesPerCell", "number overflow"},
        {"levels/a.json", levelWithField("\"CellSize\":1.0", "\"CellSize\":1e309"), "saveFieldData",
         "member \"fieldProperty.CellSize\""},
        {"levels/a.json",
         levelWithStart("\"startTraincell\":{\"x\":", "\"startTraincell\":{\"x\":1e309,\"z\":"),
         "startborderData", "member \"startTraincell.x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.member);
        ExpectRefused(c.file, c.text, c.member, c.says);
    }
}

// The test level has two waves of 16 and 32 zombies; with the shipped balance they pay
// 15 x 5 + 5 and 31 x 7 + 15 gold, 312 in all. A balance under which the first level could
// not be played through is refused at the start, naming the member to change; the values
// just on the playable side of each line load.
TEST_F(DesignerDataTest, ABalanceTheFirstLevelCannotBePlayedThroughUnderIsRefused) {
    struct Case {
        const char* name;
        // Members to set over the repository's balance; the others keep their shipped values.
        Json changes;
        // The member the refusal names, or nothing when the balance loads.
        const char* member;
    };
    // With coinsPerUnit 0 and 0.4 per wave, a kill in the second wave is worth 0.4, which
    // truncates to 0. A boss factor of 2 gives 0.8, still 0, while 5 gives 2, so a first price of
    // 2 loads and 3 is refused. In the same way 312 loads and 313 does not.
    const Case cases[] = {
        {"no gold for any kill", {{"coinsPerUnit", 0}, {"multiplyCoinPerWave", 0}}, "coinsPerUnit"},
        {"gold that truncates to nothing, boss included",
         {{"coinsPerUnit", 0}, {"multiplyCoinPerWave", 0.4}, {"bossMultiplyCoins", 2}},
         "coinsPerUnit"},
        {"only the last boss pays, and enough for the first carriage",
         {{"coinsPerUnit", 0},
          {"multiplyCoinPerWave", 0.4},
          {"bossMultiplyCoins", 5},
          {"startPriceAdd", 2}},
         nullptr},
        {"only the last boss pays, too little",
         {{"coinsPerUnit", 0},
          {"multiplyCoinPerWave", 0.4},
          {"bossMultiplyCoins", 5},
          {"startPriceAdd", 3}},
         "startPriceAdd"},
        {"a first carriage the whole level just pays for", {{"startPriceAdd", 312}}, nullptr},
        {"a first carriage no wave can pay for", {{"startPriceAdd", 313}}, "startPriceAdd"},
        {"a train that does not move in a frame", {{"StartSpeed", 1e-6}}, "StartSpeed"},
        {"a slow train that moves", {{"StartSpeed", 1e-5}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Json b = Json::parse(ReadRepoAsset("balance.json"));
        for (const auto& [member, value] : c.changes.items())
            b[member] = value;
        if (c.member != nullptr) {
            // The refusal belongs to balance.json, but its line must also name the level the
            // balance was measured against.
            ExpectRefused("balance.json", b.dump(), c.member, "levels/a.json");
            continue;
        }
        Write("balance.json", b.dump());
        auto data = Load();
        EXPECT_TRUE(data.ok()) << data.error().Message();
    }
}

// Compares the whole message, so a change of wording or of the limits fails here. -1.2 has no
// exact binary form; a float widened to double and printed in full would show extra digits.
TEST_F(DesignerDataTest, ARefusedNumberIsShownAsTheDesignerWroteIt) {
    Write("balance.json", BalanceWith("StartSpeed", -1.2));
    auto data = Load();
    ASSERT_FALSE(data.ok());
    EXPECT_EQ(data.error().Message(),
              "balance.json: member 'StartSpeed': expected a number above 0 and at most 50, not "
              "-1.2");
}

TEST_F(DesignerDataTest, OnlyPlainFilesInsideTheFolderAreRead) {
    // Lies beside root, not in it, so neither SetUp nor TearDown removes it and it stays in place
    // through all the cases.
    const fs::path outside = root.parent_path() / (root.filename().string() + "-outside.json");
    // A level that would be valid in its place, so the linked level can only be refused for where
    // it lies.
    std::ofstream(outside) << DesignerData::WriteLevel(MakeRectLevel("o", 12, 12, {4, 4}, {7, 7}));
    struct Case {
        const char* name;
        std::function<void(DesignerDataTest&)> arrange;
        const char* file;
        const char* member;
        const char* says;
    };
    const Case cases[] = {
        {"a level linked from outside the folder",
         [&](DesignerDataTest& t) {
             fs::create_symlink(outside, t.root / "levels" / "b.json");
             t.Write("levels.json", R"({"levels": ["levels/b.json"]})");
         },
         "levels.json", "levels[0]", "outside the assets folder"},
        {"balance linked from outside the folder",
         [&](DesignerDataTest& t) {
             // The link needs the name free; create_symlink throws when the file exists.
             fs::remove(t.root / "balance.json");
             fs::create_symlink(outside, t.root / "balance.json");
         },
         "", "", "outside the assets folder"},
        {"a named pipe as a level",
         [](DesignerDataTest& t) {
             // Opening a pipe for reading waits for a writer, and none comes here, so a loader
             // that opened it before looking at its kind would hang instead of failing.
             ASSERT_EQ(::mkfifo((t.root / "levels" / "p.json").c_str(), 0600), 0);
             t.Write("levels.json", R"({"levels": ["levels/p.json"]})");
         },
         "levels.json", "levels[0]", "not a plain file"},
        {"a folder as a level",
         [](DesignerDataTest& t) {
             fs::create_directories(t.root / "levels" / "d.json");
             t.Write("levels.json", R"({"levels": ["levels/d.json"]})");
         },
         "levels.json", "levels[0]", "not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange(*this);
        auto data = Load();
        ASSERT_FALSE(data.ok());
        const std::string message = data.error().Message();
        // A case that gives no file is judged by its member and message alone.
        if (*c.file != '\0') {
            EXPECT_EQ(data.error().file, c.file);
        }
        EXPECT_EQ(data.error().member, c.member);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }

    // A link that stays inside the folder is followed.
    SetUp();
    // The link takes the name levels.json lists. Its target is relative and is resolved from the
    // link's own folder, so it leads to levels/real.json.
    fs::rename(root / "levels" / "a.json", root / "levels" / "real.json");
    fs::create_symlink("real.json", root / "levels" / "a.json");
    auto data = Load();
    EXPECT_TRUE(data.ok()) << data.error().Message();
    fs::remove(outside);
}

}  // namespace
}  // namespace rr
