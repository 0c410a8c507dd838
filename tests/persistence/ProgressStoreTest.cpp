/*
 * Drives the progress controller and a string slot over an in-memory key-value store and a
 * capturing log. Each test or loop pass builds its own store, so no key carries over. Values enter
 * through update calls or straight into the store, Load() reports them through onDataLoaded, and
 * the checks then read keys and logged lines. Damaged text has to end up under its key with
 * .corrupt added.
 */
#include <gtest/gtest.h>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/GameSaveController.h"
#include "persistence/StringSaveSlot.h"

namespace rr {
namespace {

TEST(GameSaveControllerTest, FirstRunLoadsDefaultsAndNoMap) {
    MemoryKeyValueStore store;
    CapturingLog log;
    GameSaveController progress(false, store, log);
    std::optional<GamePlayLoadData> loaded;
    // The event is raised while Load() runs, so the handler has to be in place first.
    progress.onDataLoaded().Subscribe([&](const GamePlayLoadData& d) { loaded = d; });
    progress.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->wave, 0);
    EXPECT_EQ(loaded->level, 0);
    EXPECT_EQ(loaded->completeTutor, 0);
    EXPECT_FALSE(loaded->currency.has_value());
}

TEST(GameSaveControllerTest, AutoSaveDecidesWhetherUpdatesTouchTheStore) {
    for (bool autoSave : {false, true}) {
        SCOPED_TRACE(autoSave);
        MemoryKeyValueStore store;
        CapturingLog log;
        GameSaveController progress(autoSave, store, log);
        progress.UpdateWaveData(3);
        EXPECT_EQ(store.HasKey("Wave"), autoSave);
        EXPECT_FALSE(store.HasKey("Level"));
        progress.UpdateTutor(1);
        const std::vector<std::string> expected =
            autoSave ? std::vector<std::string>{"Tutor", "Wave"} : std::vector<std::string>{};
        EXPECT_EQ(store.Keys(), expected);
        progress.UpdateCurrency(CurrencyType::Gold, 12);
        progress.Save();
        // In the autoSave false pass the wave reaches the store only here: Save() writes what the
        // updates left in memory.
        EXPECT_EQ(store.GetInt("Wave"), 3);
        EXPECT_EQ(store.GetString("currency"), R"({"Gold":12})");
    }
}

TEST(GameSaveControllerTest, UnparsableGoldIsKeptAsideAndTreatedAsAbsent) {
    // Three kinds of damage: text cut short, valid JSON that is not an object, and a Gold that is
    // not a number.
    for (const char* text : {"{\"Gold\":", "[1,2]", "{\"Gold\":\"many\"}"}) {
        SCOPED_TRACE(text);
        MemoryKeyValueStore store;
        CapturingLog log;
        store.SetString("currency", text);
        GameSaveController progress(false, store, log);
        std::optional<GamePlayLoadData> loaded;
        progress.onDataLoaded().Subscribe([&](const GamePlayLoadData& d) { loaded = d; });
        progress.Load();
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->currency.has_value());
        EXPECT_EQ(store.GetString("currency.corrupt"), text);
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_NE(log.lines.back().text.find("\"currency\""), std::string::npos)
            << log.lines.back().text;
    }
}

TEST(StringSaveSlotTest, LoadsLogsAndSavesItsText) {
    MemoryKeyValueStore store;
    CapturingLog log;
    TrainSaveDataController slot(store, log);
    int raised = 0;
    slot.onDataLoaded().Subscribe([&](const std::string&) { ++raised; });
    slot.Load();  // no key: nothing
    EXPECT_EQ(raised, 0);
    slot.Save();  // no text: nothing a later load could take for a record
    EXPECT_FALSE(store.HasKey("TrainData"));

    store.SetString("TrainData", R"({"carrages":[1],"t":0.5})");
    slot.Load();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.HasInfo(R"(DATA LOADED TRAIN {"carrages":[1],"t":0.5})"));

    store.SetString("TrainData", "{oops");
    // A new controller holds no text from the good load above, so an empty text() is the result of
    // this load alone.
    TrainSaveDataController broken(store, log);
    broken.Load();
    EXPECT_FALSE(broken.text().has_value());
    EXPECT_EQ(store.GetString("TrainData.corrupt"), "{oops");
}

}  // namespace
}  // namespace rr
