#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameRoot.h"
#include "app/SceneSettingsReader.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/StderrLog.h"
#include "main/HeadlessGame.h"
#include "main/SaveDump.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// One headless run of the shipped game with the drive held, over a fresh store; the
// store's dump afterwards. A drawn run keeps the looks a window would draw, with nothing to
// draw them.
std::string DumpAfterHeadlessRun(std::uint32_t seed, bool drawn = false) {
    DesignerData data = ShippedDesignerData();
    auto scene = ReadSceneSettings("scene.json", data.scene);
    EXPECT_TRUE(scene.ok()) << scene.error().Message();
    const auto analytics = std::filesystem::temp_directory_path() /
                           ("railring-determinism-" + std::to_string(::getpid()) + ".jsonl");
    SessionSettings settings;
    settings.seed = seed;
    settings.frames = 1800;
    settings.autoplay = AutoplayMode::Drive;
    settings.analyticsFile = analytics.string();
    settings.progress = nullptr;
    MemoryKeyValueStore store;
    StderrLog log;
    {
        SessionFrontEnd frontEnd = HeadlessFrontEnd();
        frontEnd.drawn = drawn;
        GameSession session(store, std::move(data), scene.value(), log, settings, frontEnd);
        EXPECT_EQ(RunHeadlessGame(session), 0);
        EXPECT_EQ(session.Root().enemyGroundLook != nullptr, drawn);
    }
    std::filesystem::remove(analytics);
    return DumpStore(store);
}

TEST(HeadlessDeterminismTest, OneSeedGivesTheSameSaveAndAnotherSeedAnother) {
    const std::string first = DumpAfterHeadlessRun(42);
    const std::string second = DumpAfterHeadlessRun(42);
    // Guards the comparison below, since two runs that saved nothing would also be equal.
    EXPECT_NE(first.find("\"TrainData\""), std::string::npos) << first;
    EXPECT_EQ(first, second);
    EXPECT_NE(DumpAfterHeadlessRun(43), first);
}

// The looks a headless run leaves out (the enemy ground, the bodies' poses, the clocks of
// effects and animators) change nothing the game plays or saves.
TEST(HeadlessDeterminismTest, LeavingOutTheLooksKeepsTheSameSave) {
    EXPECT_EQ(DumpAfterHeadlessRun(42, true), DumpAfterHeadlessRun(42, false));
}

}  // namespace
}  // namespace rr
