/*
 * Feeds stored texts and numbers through the loaders for train, upgrade, enemy, field and progress
 * data and checks on which side of a limit each one lands. A refused value reads as absent, adds
 * one error line and leaves its original under the key plus ".corrupt"; an accepted value adds no
 * line and no copy. Stores and logs live in memory and start empty, so an error count or a
 * leftover copy can come only from the input at hand. The last test asks just whether a save's
 * version allows it to be loaded at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "enemies/EnemiesInFieldData.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/SaveFieldDataController.h"
#include "persistence/GameSaveController.h"
#include "persistence/SaveFormat.h"
#include "persistence/UpgradeSaveData.h"
#include "platform/StoredJson.h"
#include "train/TrainSaveData.h"

namespace rr {
namespace {

// Stored numbers the game cannot play: each is corrupt, its error line names the key
// and the member, a copy is kept and the slot reads as absent.
TEST(StoredBoundsTest, NumbersOutsideWhatTheGameCanPlayAreCorrupt) {
    // GX and EC are placeholders, so this text becomes valid JSON only after fieldWith has
    // replaced both.
    const std::string field =
        R"({"fieldProperty":{"GridsizeX":GX,"GridsizeY":5},"CellsData":{"bordrs":[{"index":{"x":1,"y":1},"enemyCount":EC}]}})";
    // Works on a copy, so the template can be used again. The search is case-sensitive: the key
    // "GridsizeX" does not match "GX", and "enemyCount" does not match "EC".
    auto fieldWith = [&](const std::string& gx, const std::string& ec) {
        std::string text = field;
        text.replace(text.find("GX"), 2, gx);
        text.replace(text.find("EC"), 2, ec);
        return text;
    };
    // The text is an owned string because fieldWith returns temporaries; a plain pointer into one
    // would dangle after the table is built.
    struct Case {
        const char* key;
        std::string text;
        const char* member;
    };
    // A value can fit its C++ type and still be refused: Damage 41 is an ordinary int, but 40 is
    // the highest level that loads. Merge 2147483648 is one past the int range. A bad element is
    // named with its index, while the list of zeros is named without one, since its length is at
    // fault and no single carriage.
    const Case cases[] = {
        {"TrainData", R"({"carrages":[2147483647]})", "carrages[0]"},
        {"TrainData", R"({"carrages":[0,-1]})", "carrages[1]"},
        {"TrainData", R"({"carrages":[0,0,0,0,0,0,0,0,0,0,0,0,0]})", "carrages"},
        {"TrainData", R"({"carrages":[0],"t":-0.5})", "t"},
        {"TrainData", R"({"carrages":[0],"t":16777218})", "t"},
        {"UpgradeData", R"({"stats":{"Add":-1}})", "stats.Add"},
        {"UpgradeData", R"({"stats":{"Merge":2147483648}})", "stats.Merge"},
        {"TrainData", R"({"carrages":[0],"trainPose":{"x":1e12,"y":0}})", "trainPose"},
        {"UpgradeData", R"({"stats":{"Speed":-2147483648}})", "stats.Speed"},
        {"UpgradeData", R"({"stats":{"Damage":41}})", "stats.Damage"},
        {"EnemiesData", R"({"enemiesInField":[{"fakeWave":1000000000}]})",
         "enemiesInField[0].fakeWave"},
        {"fieldProgress", fieldWith("1000000000", "1"), "fieldProperty.GridsizeX"},
        {"fieldProgress", fieldWith("46341", "1"), "fieldProperty.GridsizeX"},
        {"fieldProgress", fieldWith("5", "1000000000"), "CellsData.bordrs[0].enemyCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryKeyValueStore store;
        CapturingLog log;
        store.SetString(c.key, c.text);
        const std::string key = c.key;
        bool loaded = false;
        // The record type has to be known at compile time, so the key selects the template
        // argument. Field data goes through its controller instead, where a null record after
        // LoadData means nothing was loaded.
        if (key == "TrainData") {
            loaded = StoredJson::LoadRecord<TrainSaveData>(store, key, log).has_value();
        } else if (key == "UpgradeData") {
            loaded = StoredJson::LoadRecord<UpgradeSaveData>(store, key, log).has_value();
        } else if (key == "EnemiesData") {
            loaded = StoredJson::LoadRecord<EnemiesInFieldData>(store, key, log).has_value();
        } else {
            SaveFieldDataController fields(true, false, store, log);
            fields.LoadData();
            loaded = fields.SaveFieldData() != nullptr;
        }
        EXPECT_FALSE(loaded);
        // This has to stop the case on failure, because lines.back() below needs at least one
        // line.
        ASSERT_EQ(log.ErrorCount(), 1u);
        const std::string& line = log.lines.back().text;
        EXPECT_NE(line.find("\"" + key + "\""), std::string::npos) << line;
        // The quotes make the whole path match: a line naming "carrages[0]" would not satisfy a
        // case that expects "carrages".
        EXPECT_NE(line.find(std::string("member \"") + c.member + "\""), std::string::npos) << line;
        EXPECT_EQ(store.GetString(key + ".corrupt"), c.text);
    }
}

TEST(StoredBoundsTest, ProgressNumbersOutsideTheirRangeReadAsAbsent) {
    MemoryKeyValueStore store;
    CapturingLog log;
    // Three keys fail in different ways: Level is too large, Wave holds digits but as a string,
    // and Gold is one below the smallest 32-bit int. Tutor is valid and must survive its damaged
    // neighbours.
    store.SetInt("Level", 1000000000);
    store.SetString("Wave", "3");
    store.SetInt("Tutor", 1);
    store.SetString("currency", R"({"Gold":-2147483649})");
    GameSaveController progress(false, store, log);
    progress.Load();
    // Absent progress reads as 0, which is why Tutor is stored as 1: a dropped value could not
    // pass for a kept one.
    EXPECT_EQ(progress.levelValue(), 0);
    EXPECT_EQ(progress.waveValues(), 0);
    EXPECT_EQ(progress.completeTutor(), 1);
    EXPECT_EQ(log.ErrorCount(), 3u);
    // The copy keeps the kind that was stored, an integer for Level and a string for Wave.
    EXPECT_EQ(store.GetInt("Level.corrupt"), 1000000000);
    EXPECT_EQ(store.GetString("Wave.corrupt"), "3");
    EXPECT_EQ(store.GetString("currency.corrupt"), R"({"Gold":-2147483649})");
}

// Values the game itself can write load as they were stored: no line, no copy, no change.
// Adding and merging count purchases without a limit, gold is set unclamped, and an older
// build left a fast train's rails to pass in its parameter.
TEST(StoredBoundsTest, EveryValueTheGameCanWriteIsRead) {
    MemoryKeyValueStore store;
    CapturingLog log;
    store.SetString("UpgradeData",
                    R"({"stats":{"Add":2147483647,"Merge":64,"Speed":40,"Damage":40}})");
    store.SetString("TrainData", R"({"carrages":[14,0],"t":7800.5})");
    auto upgrades = StoredJson::LoadRecord<UpgradeSaveData>(store, "UpgradeData", log);
    auto train = StoredJson::LoadRecord<TrainSaveData>(store, "TrainData", log);
    // Both optionals are dereferenced below, so a failed load must end the test here.
    ASSERT_TRUE(upgrades && train);
    EXPECT_EQ(upgrades->stats.at(StatType::Add), 2147483647);
    EXPECT_EQ(upgrades->stats.at(StatType::Merge), 64);
    EXPECT_EQ(upgrades->stats.at(StatType::Speed), 40);
    // 7800.5 has an exact float representation, so plain equality is enough.
    EXPECT_EQ(train->t, 7800.5f);
    for (const char* gold : {"-5", "-2147483648", "2147483647", "0"}) {
        SCOPED_TRACE(gold);
        store.SetString("currency", std::string(R"({"Gold":)") + gold + "}");
        GameSaveController progress(false, store, log);
        std::optional<CurrencyMap> loaded;
        // Subscribes before Load, which is when the data is delivered. If nothing arrives, the
        // optional stays empty and the assertion stops the test before it is read.
        progress.onDataLoaded().Subscribe([&](const GamePlayLoadData& d) { loaded = d.currency; });
        progress.Load();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->at(CurrencyType::Gold), std::stoll(gold));
    }
    // One log serves both records and all four gold values, so a single count at the end covers
    // every load above.
    EXPECT_EQ(log.ErrorCount(), 0u);
    for (const std::string& key : store.Keys())
        EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
}

TEST(StoredBoundsTest, OnlyANewerSaveVersionIsRefused) {
    MemoryKeyValueStore store;
    EXPECT_EQ(SaveFormat::Refusal(store), "");  // before versions were kept: version 1
    store.SetInt("SaveVersion", 1);
    EXPECT_EQ(SaveFormat::Refusal(store), "");
    // As a number this 2 would be a newer version. Stored as a string it does not count as one, so
    // the save is not refused.
    store.SetString("SaveVersion", "2");  // damage, kept aside when the save loads
    EXPECT_EQ(SaveFormat::Refusal(store), "");
    // The same 2 stored as an integer is refused, which shows that the kind made the difference
    // above.
    store.SetInt("SaveVersion", 2);
    EXPECT_NE(SaveFormat::Refusal(store).find("saved by a newer version of the game"),
              std::string::npos);
}

}  // namespace
}  // namespace rr
