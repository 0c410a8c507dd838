/*
 * Runs the save coordinator with its real slots over a store that notes each key written and can
 * fail at a chosen write. LoadSave() comes first and decides between a new game and a resumed one,
 * then the slots are filled and SaveGame() or a loss of focus writes them out. The tests fix the
 * order of the keys, the return to the old state after a failed write, and when focus may trigger
 * a save.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/CapturingLog.h"
#include "engine/FrameLoop.h"
#include "field/SaveFieldDataController.h"
#include "frame/GameFocusController.h"
#include "level/RectangleLoop.h"
#include "persistence/GameSaveController.h"
#include "persistence/SaveLoadController.h"
#include "persistence/StringSaveSlot.h"
#include "support/RecordingStore.h"

namespace rr {
namespace {

// The save container's slots over one recording store.
struct Saves {
    RecordingStore store;
    CapturingLog log;
    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    // Members are built in the order they are declared, and each takes references to earlier ones,
    // so this order must be kept.
    FrameLoop loop{streams, clock, tweens};
    Application app{loop};
    GameFocusController focus{app, log};
    SaveFieldDataController field{true, true, store, log};
    TrainSaveDataController train{store, log};
    UpgradeSaveController upgrade{store, log};
    EnemySaveController enemies{store, log};
    GameSaveController progress{false, store, log};
    SaveLoadController saveLoad{field, progress, train, upgrade, enemies, focus, store, log};

    void SetField() {
        auto prop = std::make_shared<FieldProperty>(8, 8, 1.0f, Vec2(0, 0), Vec2(3.5f, 3.5f));
        field.SetSaveFieldData(std::make_shared<FieldSaveData>(
            prop, CellsData({}, {}, RectangleLoop({2, 2}, {4, 4}), {})));
    }
};

TEST(SaveLoadControllerTest, EmptyStoreAndProgressWithoutFieldAreNewGames) {
    Saves s;
    s.saveLoad.LoadSave();
    EXPECT_TRUE(s.saveLoad.IsNewGame());

    Saves t;
    // Progress alone does not make a game to resume: with no field stored it is still new, though
    // the level is loaded.
    t.store.inner.SetInt("Level", 2);
    t.saveLoad.LoadSave();
    EXPECT_TRUE(t.saveLoad.IsNewGame());
    EXPECT_EQ(t.progress.levelValue(), 2);
}

TEST(SaveLoadControllerTest, SaveGameWritesEverySlotInOrderAndResumes) {
    Saves s;
    s.saveLoad.LoadSave();
    s.SetField();
    s.train.UpdateData(R"({"carrages":[],"trainPose":{"x":2,"y":3,"magnitude":3.6},"t":0.5})");
    s.upgrade.UpdateData(R"({"stats":{"Add":0,"Merge":0,"Speed":0,"Damage":0}})");
    s.enemies.UpdateData(R"({"enemies":[]})");
    s.progress.UpdateWaveData(1);
    s.store.written.clear();
    s.saveLoad.SaveGame();
    // SaveVersion comes last, after the data it belongs to.
    EXPECT_EQ(s.store.written,
              (std::vector<std::string>{"UpgradeData", "EnemiesData", "TrainData", "currency",
                                        "Level", "Wave", "Tutor", "fieldProgress", "SaveVersion"}));
    EXPECT_EQ(s.store.GetInt("SaveVersion", 0), 1);

    Saves again;
    // Only the stored values are copied, so the second set of controllers has nothing else to
    // resume from.
    again.store.inner = s.store.inner;
    again.saveLoad.LoadSave();
    EXPECT_FALSE(again.saveLoad.IsNewGame());
    EXPECT_EQ(again.progress.waveValues(), 1);
}

TEST(SaveLoadControllerTest, AFailedSaveLeavesThePreviousSaveWhole) {
    Saves s;
    s.saveLoad.LoadSave();
    s.SetField();
    s.progress.UpdateWaveData(1);
    s.saveLoad.SaveGame();
    const auto before = s.store.inner.Keys();
    const int waveBefore = s.store.inner.GetInt("Wave", -1);

    // Each pass moves the failure one write further on, so the earlier writes that must be undone
    // grow in number.
    for (int failAt = 1; failAt <= 8; ++failAt) {
        SCOPED_TRACE(failAt);
        s.progress.UpdateWaveData(5);
        s.train.UpdateData("{\"carrages\":[3]}");
        s.store.failAtWrite = failAt;
        s.saveLoad.SaveGame();
        s.store.failAtWrite = 0;
        EXPECT_EQ(s.store.inner.GetInt("Wave", -1), waveBefore);
        EXPECT_EQ(s.store.inner.Keys(), before);
        // The good save had no train text, so this key could only be left over from a failed one.
        EXPECT_FALSE(s.store.inner.HasKey("TrainData"));
    }
    EXPECT_GE(s.log.ErrorCount(), 8u);
}

TEST(SaveLoadControllerTest, FocusLossSavesOnlyWhileListening) {
    Saves s;
    s.saveLoad.LoadSave();
    s.SetField();
    // Drops the keys noted so far, so the checks below see only writes caused by focus.
    s.store.written.clear();
    s.focus.OnApplicationFocus(false);
    EXPECT_TRUE(s.store.written.empty());
    s.focus.StartListening(true);
    s.focus.OnApplicationFocus(false);
    EXPECT_FALSE(s.store.written.empty());
}

}  // namespace
}  // namespace rr
