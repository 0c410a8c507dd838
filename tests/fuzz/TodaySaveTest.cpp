#include <gtest/gtest.h>

#include <filesystem>

#include "FuzzSupport.h"
#include "engine/MemoryKeyValueStore.h"
#include "support/GameRig.h"
#include "support/ShippedData.h"

namespace rr::fuzz {
namespace {

// today-save.json is the save of a game in the middle of the first level's second wave,
// printed by the game of before save versions (--dump-save): it has no "SaveVersion".
TEST(TodaySaveTest, ASaveOfTheFormatBeforeVersionsResumesAndPlays) {
    const Json dump = ReadFixture("today-save.json");
    ASSERT_FALSE(dump.contains("SaveVersion"));
    MemoryKeyValueStore store;
    FillStore(dump, store);
    GameRig rig(store, ShippedDesignerData());
    rig.Start();
    EXPECT_FALSE(rig.play().saveLoadController->IsNewGame());
    EXPECT_EQ(rig.play().waveController->curWave(), 1);
    EXPECT_EQ(rig.play().currencyManager->GetCurrency(CurrencyType::Gold), 175);
    EXPECT_EQ(rig.play().trainContainer->carriageController->Carriages().size(), 3u);
    IRailData* start = rig.play().trainContainer->trainHeadMover->currentRail();
    ASSERT_NE(start, nullptr);
    rig.play().inputController->SetIsPressed(true);
    rig.RunFrames(300);
    EXPECT_NE(rig.play().trainContainer->trainHeadMover->currentRail(), start);
    for (const auto& line : rig.log.lines)
        EXPECT_EQ(line.text.find("cannot be read"), std::string::npos) << line.text;
    rig.Quit();
    std::filesystem::remove(rig.analyticsPath);
    EXPECT_EQ(store.GetInt("SaveVersion", 0), 1);
    for (const auto& key : store.Keys())
        EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
}

// One rail record gone from the stored field: the field is kept aside and the level starts
// again from its asset, with the level kept and a train on the loop.
TEST(TodaySaveTest, AFieldWithoutAClosedLoopRestartsTheLevelWithATrain) {
    Json dump = ReadFixture("today-save.json");
    Json field = Json::parse(dump["fieldProgress"].get<std::string>());
    field["CellsData"]["rails"].erase(3);
    dump["fieldProgress"] = field.dump();
    dump["Level"] = 2;
    MemoryKeyValueStore store;
    FillStore(dump, store);
    GameRig rig(store, ShippedDesignerData());
    rig.Start();
    EXPECT_TRUE(rig.play().saveLoadController->IsNewGame());
    EXPECT_EQ(rig.play().levelManager->currentLevel(), 2);
    EXPECT_EQ(rig.play().waveController->curWave(), 0);
    EXPECT_EQ(rig.play().currencyManager->GetCurrency(CurrencyType::Gold), 0);
    ASSERT_NE(rig.play().trainContainer->trainHeadMover->currentRail(), nullptr);
    EXPECT_EQ(store.GetString("fieldProgress.corrupt"), dump["fieldProgress"].get<std::string>());
    bool named = false;
    for (const auto& line : rig.log.lines)
        named = named || (line.error && line.text.find("\"fieldProgress\"") != std::string::npos);
    EXPECT_TRUE(named);
    // The level's start was saved whole: the store holds the new start, not the broken field.
    EXPECT_NE(store.GetString("fieldProgress"), dump["fieldProgress"].get<std::string>());
    EXPECT_EQ(store.GetInt("Level", -1), 2);
    EXPECT_EQ(store.GetInt("Wave", -1), 0);
    std::filesystem::remove(rig.analyticsPath);
}

// "Level" stored as a text: the level it names is not guessed, so the field saved on it is kept
// aside and the first level starts from its asset, instead of the first level's waves playing
// on the saved level's field.
TEST(TodaySaveTest, AnUnreadableLevelRestartsTheFirstLevelAndKeepsTheFieldAside) {
    Json dump = ReadFixture("today-save.json");
    dump["Level"] = "1";
    MemoryKeyValueStore store;
    FillStore(dump, store);
    GameRig rig(store, ShippedDesignerData());
    rig.Start();
    EXPECT_TRUE(rig.play().saveLoadController->IsNewGame());
    EXPECT_EQ(rig.play().levelManager->currentLevel(), 0);
    EXPECT_EQ(rig.play().waveController->curWave(), 0);
    ASSERT_NE(rig.play().trainContainer->trainHeadMover->currentRail(), nullptr);
    EXPECT_EQ(store.GetString("Level.corrupt"), "1");
    EXPECT_EQ(store.GetString("fieldProgress.corrupt"), dump["fieldProgress"].get<std::string>());
    EXPECT_EQ(store.GetInt("Level", -1), 0);
    EXPECT_EQ(store.GetInt("Wave", -1), 0);
    std::filesystem::remove(rig.analyticsPath);
}

}  // namespace
}  // namespace rr::fuzz
