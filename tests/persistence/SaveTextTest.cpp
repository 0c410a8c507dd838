#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemiesInFieldData.h"
#include "engine/Application.h"
#include "engine/CapturingLog.h"
#include "engine/FrameLoop.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "field/SaveFieldDataController.h"
#include "frame/GameFocusController.h"
#include "level/RectangleLoop.h"
#include "persistence/GameSaveController.h"
#include "persistence/RecordsData.h"
#include "persistence/SaveLoadController.h"
#include "persistence/SettingsData.h"
#include "persistence/StringSaveSlot.h"
#include "persistence/UpgradeSaveData.h"
#include "platform/StoredJson.h"
#include "support/AllocationCounter.h"
#include "train/TrainSaveData.h"

namespace rr {
namespace {

FieldSaveData SomeField() {
    auto property =
        std::make_shared<FieldProperty>(9, 7, 0.7f, Vec2(-1.25f, 0.1f), Vec2(4.5f, 3.33f));
    CellsData cells({{1, 1}, {0, 6}}, {{8, 0}}, RectangleLoop({2, 2}, {5, 4}),
                    {BorderSaveData({1, 2}, 3), BorderSaveData({7, 6}, 0)});
    return FieldSaveData(property, cells);
}

EnemiesInFieldData SomeZombies() {
    EnemiesInFieldData zombies;
    zombies.enemiesInField = {
        EnemyInfo({5, 9}, Vec3(-3.987063f, 0.0f, 0.56958f), Vec3(-3.0f, 1e-7f, 0.4292893f), 2,
                  true),
        EnemyInfo({0, 0}, Vec3(0.0f), Vec3(12345.678f, -0.0f, 0.1f), 0, false)};
    return zombies;
}

// Every record the save writes is written straight as text; the text must stay the one the
// JSON library's dump of the record's tree gives, which every save before was.
TEST(SaveTextTest, RecordsAreWrittenAsTheirTreesDump) {
    std::string text;
    const FieldSaveData field = SomeField();
    AppendFieldSaveData(text, field);
    EXPECT_EQ(text, StoredJson::ToText(Json(field)));
    const FieldSaveData bare(nullptr, CellsData{});
    EXPECT_EQ(SerializeFieldSaveData(bare), StoredJson::ToText(Json(bare)));

    for (const TrainSaveData& train :
         {TrainSaveData({0, 3, 7}, {-2, 5}, 0.123f), TrainSaveData({}, {0, 0}, 0.0f)}) {
        text.clear();
        AppendTrainSaveData(text, train);
        EXPECT_EQ(text, StoredJson::ToText(Json(train)));
    }

    UpgradeSaveData upgrades;
    upgrades.stats[StatType::Speed] = 4;
    upgrades.stats[StatType::Damage] = 11;
    text.clear();
    AppendUpgradeSaveData(text, upgrades);
    EXPECT_EQ(text, StoredJson::ToText(Json(upgrades)));

    for (const EnemiesInFieldData& zombies : {SomeZombies(), EnemiesInFieldData{}}) {
        text.clear();
        AppendEnemiesInFieldData(text, zombies);
        EXPECT_EQ(text, StoredJson::ToText(Json(zombies)));
    }

    // A switch not yet chosen is left out of the text, as every save before it was written.
    SettingsData settings;
    settings.sound = false;
    for (const std::optional<bool> reducedMotion : {std::optional<bool>(), std::optional(true)}) {
        settings.reducedMotion = reducedMotion;
        text.clear();
        AppendRecord(text, settings);
        EXPECT_EQ(text, StoredJson::ToText(Json(settings)));
        EXPECT_EQ(Json::parse(text).get<SettingsData>(), settings);
    }
    EXPECT_EQ(text, R"({"sound":false,"vibration":true,"reducedMotion":true})");
    settings.reducedMotion.reset();
    EXPECT_EQ(StoredJson::ToText(Json(settings)), R"({"sound":false,"vibration":true})");

    // Tapping to drive is written by name; holding, the default, is left out.
    settings.drive = DriveMode::Tap;
    text.clear();
    AppendRecord(text, settings);
    EXPECT_EQ(text, StoredJson::ToText(Json(settings)));
    EXPECT_EQ(text, R"({"sound":false,"vibration":true,"drive":"tap"})");
    EXPECT_EQ(Json::parse(text).get<SettingsData>(), settings);
    settings.textSize = TextSize::Large;
    text.clear();
    AppendRecord(text, settings);
    EXPECT_EQ(text, StoredJson::ToText(Json(settings)));
    EXPECT_EQ(text, R"({"sound":false,"vibration":true,"drive":"tap","textSize":"large"})");

    RecordsData records;
    for (const bool playing : {false, true}) {
        text.clear();
        AppendRecord(text, records);
        EXPECT_EQ(text, StoredJson::ToText(Json(records)));
        EXPECT_EQ(Json::parse(text).get<RecordsData>(), records);
        records.levels = {{0, 255.55, 3}, {4, 1e-3, 0}};
        if (playing)
            records.playing = PlayingTime{1, 0.0};
    }
    EXPECT_EQ(text, R"({"version":1,"levels":[{"level":0,"best":255.55,"stars":3},)"
                    R"({"level":4,"best":0.001,"stars":0}]})");
    text.clear();
    AppendRecord(text, records);
    EXPECT_EQ(text, StoredJson::ToText(Json(records)));
    EXPECT_EQ(text, R"({"version":1,"levels":[{"level":0,"best":255.55,"stars":3},)"
                    R"({"level":4,"best":0.001,"stars":0}],"playing":{"level":1,"seconds":0.0}})");

    EXPECT_EQ(GameSaveController::CurrencyToText({{CurrencyType::Gold, 2147483647}}),
              R"({"Gold":2147483647})");
    EXPECT_EQ(GameSaveController::CurrencyToText({}), "{}");
}

// The whole save over the memory store, with a train record turned into text on each save as
// the game's is: once its texts have been written, saving again touches the heap no more.
TEST(SaveTextTest, ASaveAfterTheFirstReachesTheHeapNoMore) {
    MemoryKeyValueStore store;
    CapturingLog log;
    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    FrameLoop loop{streams, clock, tweens};
    Application app{loop};
    GameFocusController focus{app, log};
    SaveFieldDataController field{true, false, store, log};
    TrainSaveDataController train{store, log};
    UpgradeSaveController upgrade{store, log};
    EnemySaveController enemies{store, log};
    GameSaveController progress{false, store, log};
    SaveLoadController saveLoad{field, progress, train, upgrade, enemies, focus, store, log};

    saveLoad.LoadSave();
    field.SetSaveFieldData(std::make_shared<FieldSaveData>(SomeField()));
    TrainSaveData record({1, 2, 2, 5}, {2, 3}, 0.25f);
    train.SetTextSource([&record](std::string& text) { AppendTrainSaveData(text, record); });
    std::string zombies;
    AppendEnemiesInFieldData(zombies, SomeZombies());
    enemies.UpdateData(zombies);
    upgrade.UpdateData(StoredJson::ToText(Json(UpgradeSaveData{})));
    progress.UpdateCurrency(CurrencyType::Gold, 950);
    progress.UpdateWaveData(2);

    // The first saves size what is kept: the texts of the slots and the store's copies of
    // the values a save replaces.
    const auto save = [&](int n) {
        record.t = 0.25f + 0.0625f * static_cast<float>(n);
        train.MarkChanged();
        progress.UpdateCurrency(CurrencyType::Gold, 1000 + n);
        const long before = test::AllocationCount();
        saveLoad.SaveGame();
        return test::AllocationCount() - before;
    };
    for (int n = 0; n < 3; ++n)
        save(n);
    for (int n = 3; n < 6; ++n)
        EXPECT_EQ(save(n), 0) << "save " << n;
    EXPECT_EQ(store.GetString("TrainData"), StoredJson::ToText(Json(record)));
    EXPECT_EQ(store.GetString("fieldProgress"), SerializeFieldSaveData(SomeField()));
    EXPECT_EQ(store.GetString("currency"), R"({"Gold":1005})");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// A slot's text is written beside the last one: once it has held a text of some length, a
// text no longer than that is written without reaching the heap, however the texts grew.
TEST(SaveTextTest, ASlotRewritingATextNoLongerThanItHeldReachesTheHeapNoMore) {
    const std::vector<std::vector<std::size_t>> runs = {
        {40, 40, 40}, {40, 60, 60, 60, 80, 80, 50, 80}, {200, 20, 200, 199}, {31, 16, 31, 30}};
    for (const std::vector<std::size_t>& lengths : runs) {
        MemoryKeyValueStore store;
        CapturingLog log;
        UpgradeSaveController slot{store, log};
        std::size_t longest = 0;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const std::size_t length = lengths[i];
            const long before = test::AllocationCount();
            slot.WriteText([length](std::string& text) { text.append(length, 'x'); });
            const long made = test::AllocationCount() - before;
            if (length <= longest) {
                EXPECT_EQ(made, 0) << "write " << i << " of " << length << " characters";
            }
            longest = std::max(longest, length);
            ASSERT_TRUE(slot.text());
            EXPECT_EQ(*slot.text(), std::string(length, 'x'));
        }
    }
}

}  // namespace
}  // namespace rr
