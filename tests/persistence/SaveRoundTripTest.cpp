#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/GamePlayContainer.h"
#include "app/TrainContainer.h"
#include "engine/MemoryKeyValueStore.h"
#include "frame/IInputController.h"
#include "rails/IRailData.h"
#include "support/GameRig.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// Every key of the store with its value, integers as their decimal text.
std::map<std::string, std::string> Dump(const MemoryKeyValueStore& store) {
    std::map<std::string, std::string> dump;
    for (const std::string& key : store.Keys())
        dump[key] = store.KindOf(key) == StoredKind::Integer ? std::to_string(store.GetInt(key))
                                                             : store.GetString(key);
    return dump;
}

std::vector<std::string> CorruptCopies(const MemoryKeyValueStore& store) {
    std::vector<std::string> copies;
    for (const std::string& key : store.Keys())
        if (key.find(".corrupt") != std::string::npos)
            copies.push_back(key);
    return copies;
}

std::vector<std::int32_t> CarriageLevels(GameRig& rig) {
    std::vector<std::int32_t> levels;
    for (const auto& carriage : rig.play().trainContainer->carriageController->Carriages())
        levels.push_back(carriage->Level());
    return levels;
}

// The error lines that say a stored value was refused or the train could not be placed; the
// game's normal error-level lines ("MAX CARRIAGE COUNT" and the like) are left out.
std::vector<std::string> RefusalLines(const CapturingLog& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines)
        if (line.error && (line.text.find("cannot be read") != std::string::npos ||
                           line.text.rfind("train:", 0) == 0))
            lines.push_back(line.text);
    return lines;
}

// A game whose tutorial has run, so the drive control answers from the first frame.
void SkipTutorial(MemoryKeyValueStore& store) {
    store.SetInt("Tutor", 1);
}

// Closes a rig as the phone app is closed, which saves, and removes its analytics file.
void Close(std::unique_ptr<GameRig>& rig) {
    rig->Quit();
    const std::filesystem::path analytics = rig->analyticsPath;
    rig.reset();
    std::filesystem::remove(analytics);
}

struct SpeedCase {
    const char* name;
    float startSpeed;
    float speedPerLevel;
    std::int32_t speedLevel;
};

class FastTrainTest : public ::testing::TestWithParam<SpeedCase> {};

// A game saved while its train runs at a speed the designer ranges allow starts again with
// the same train: the same carriages, the head on the same rail at the same parameter.
TEST_P(FastTrainTest, ASaveTakenAtAnySpeedResumesWithItsTrain) {
    const SpeedCase& c = GetParam();
    DesignerData data = ShippedDesignerData();
    data.balance.startSpeed = c.startSpeed;
    data.balance.multiplySpeedPerUpgrade = c.speedPerLevel;
    data.balance.startPriceSpeed = 1.0f;
    data.balance.multiplyPriceSpeedLvl = 0.0f;
    MemoryKeyValueStore store;
    SkipTutorial(store);

    auto rig = std::make_unique<GameRig>(store, data);
    rig->Start();
    TrainContainer& train = *rig->play().trainContainer;
    rig->play().currencyManager->SetCurrency(CurrencyType::Gold, 1000000);
    for (std::int32_t i = 0; i < c.speedLevel; ++i)
        train.speedUpgradeController->Upgrade();
    train.addUpgradeManager->Upgrade();
    train.addUpgradeManager->Upgrade();
    ASSERT_EQ(train.speedUpgradeController->Level(), c.speedLevel);
    rig->play().inputController->SetIsPressed(true);
    rig->RunFrames(90);
    const std::vector<std::int32_t> levels = CarriageLevels(*rig);
    ASSERT_EQ(levels.size(), 3u);
    Close(rig);
    // The head's parameter is below 1 after every move, so that is what the save holds.
    const Json saved = Json::parse(store.GetString("TrainData"));
    const float savedT = saved["t"].get<float>();
    EXPECT_GE(savedT, 0.0f);
    EXPECT_LT(savedT, 1.0f);

    rig = std::make_unique<GameRig>(store, data);
    rig->Start();
    TrainContainer& again = *rig->play().trainContainer;
    EXPECT_TRUE(RefusalLines(rig->log).empty()) << RefusalLines(rig->log).front();
    EXPECT_TRUE(CorruptCopies(store).empty());
    EXPECT_EQ(CarriageLevels(*rig), levels);
    ASSERT_NE(again.trainHeadMover->currentRail(), nullptr);
    EXPECT_EQ(again.trainHeadMover->currentRail()->Index(),
              Int2(saved["trainPose"]["x"].get<std::int32_t>(),
                   saved["trainPose"]["y"].get<std::int32_t>()));
    EXPECT_EQ(again.trainHeadMover->current_t(), savedT);
    EXPECT_EQ(again.speedUpgradeController->Level(), c.speedLevel);
    Close(rig);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, FastTrainTest,
    ::testing::Values(SpeedCase{"Shipped", 1.2f, 0.08f, 0},
                      SpeedCase{"JustBelowOneRailAFrame", 50.0f, 9.9f, 1},
                      SpeedCase{"OneRailAFrame", 50.0f, 10.0f, 1},
                      SpeedCase{"JustAboveOneRailAFrame", 50.0f, 11.0f / 10.0f, 10},
                      SpeedCase{"FastestTheRangesAllow", 50.0f, 10.0f, 40}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

// Designer values at the edges of their ranges and gold at the edges of a 32-bit amount: the
// game plays, buying every upgrade it can on every frame as the autoplayer does, and saves.
// What it saved loads without a line or a copy, gives back the same levels, gold and train,
// and is saved again unchanged.
TEST(UpgradePropertyTest, ExtremeDataAndGoldSaveWhatTheGameReadsBackUnchanged) {
    const std::int32_t golds[] = {std::numeric_limits<std::int32_t>::max(), 0, -1,
                                  std::numeric_limits<std::int32_t>::min(), 1000000000};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](float low, float high) { return random() % 2 == 0 ? low : high; };
        DesignerData data = ShippedDesignerData();
        BalanceData& b = data.balance;
        b.coinsPerUnit = random() % 2 == 0 ? 1 : 1000000;
        b.multiplyCoinPerWave = pick(0.0f, 1000.0f);
        b.startSpeed = pick(1.2f, 50.0f);
        b.multiplySpeedPerUpgrade = pick(0.0f, 10.0f);
        b.damagePerUpgradeLevel = pick(0.0f, 100.0f);
        for (auto [start, growth] : {std::pair{&b.startPriceAdd, &b.multiplyPriceAddLvl},
                                     {&b.startPriceMerge, &b.multiplyPriceMergeLvl},
                                     {&b.startPriceSpeed, &b.multiplyPriceSpeedLvl},
                                     {&b.startPriceDamage, &b.multiplyPriceDamageLvl}}) {
            *start = pick(1.0f, 1e9f);
            *growth = pick(0.0f, 100.0f);
        }
        // Cheap carriages at least once in a while, so add and merge levels climb past 40.
        if (seed % 3 == 0) {
            b.startPriceAdd = b.startPriceMerge = 1.0f;
            b.multiplyPriceAddLvl = b.multiplyPriceMergeLvl = 0.0f;
        }
        const std::int32_t gold = golds[random() % std::size(golds)];
        MemoryKeyValueStore store;
        SkipTutorial(store);

        auto rig = std::make_unique<GameRig>(store, data, seed);
        rig->Start();
        TrainContainer& train = *rig->play().trainContainer;
        rig->play().currencyManager->SetCurrency(CurrencyType::Gold, gold);
        rig->play().inputController->SetIsPressed(true);
        for (int frame = 0; frame < 400; ++frame) {
            train.addUpgradeManager->Upgrade();
            train.mergeUpgradeManager->Upgrade();
            train.speedUpgradeController->Upgrade();
            train.damageUpgradeController->Upgrade();
            rig->RunFrames(1);
        }
        const std::int32_t levels[] = {
            train.addUpgradeManager->Level(), train.mergeUpgradeManager->Level(),
            train.speedUpgradeController->Level(), train.damageUpgradeController->Level()};
        const std::int32_t goldLeft = rig->play().currencyManager->GetCurrency(CurrencyType::Gold);
        const std::vector<std::int32_t> carriages = CarriageLevels(*rig);
        if (seed % 3 == 0 && gold > 0) {
            EXPECT_GT(levels[0], 40);
        }
        Close(rig);
        const auto saved = Dump(store);

        rig = std::make_unique<GameRig>(store, data, seed);
        rig->Start();
        TrainContainer& again = *rig->play().trainContainer;
        EXPECT_TRUE(RefusalLines(rig->log).empty()) << RefusalLines(rig->log).front();
        EXPECT_TRUE(CorruptCopies(store).empty());
        EXPECT_EQ(again.addUpgradeManager->Level(), levels[0]);
        EXPECT_EQ(again.mergeUpgradeManager->Level(), levels[1]);
        EXPECT_EQ(again.speedUpgradeController->Level(), levels[2]);
        EXPECT_EQ(again.damageUpgradeController->Level(), levels[3]);
        EXPECT_EQ(rig->play().currencyManager->GetCurrency(CurrencyType::Gold), goldLeft);
        EXPECT_EQ(CarriageLevels(*rig), carriages);
        Close(rig);
        EXPECT_EQ(Dump(store), saved);
    }
}

// The game removes a key it has nothing for, so an empty, blank or null text in any slot is
// damage like a text that does not parse: one line naming the key, the text kept aside, and
// the game plays on with a train.
TEST(EmptyStoredTextTest, EmptyBlankAndNullTextsAreKeptAsideWithALine) {
    const DesignerData data = ShippedDesignerData();
    MemoryKeyValueStore saved;
    SkipTutorial(saved);
    {
        auto rig = std::make_unique<GameRig>(saved, data);
        rig->Start();
        rig->play().inputController->SetIsPressed(true);
        rig->RunFrames(120);
        Close(rig);
    }
    for (const char* key :
         {"fieldProgress", "TrainData", "UpgradeData", "EnemiesData", "currency"}) {
        for (const char* text : {"", " ", "null"}) {
            SCOPED_TRACE(std::string(key) + " = \"" + text + "\"");
            MemoryKeyValueStore store;
            for (const auto& [k, v] : Dump(saved)) {
                if (saved.KindOf(k) == StoredKind::Integer)
                    store.SetInt(k, saved.GetInt(k));
                else
                    store.SetString(k, v);
            }
            store.SetString(key, text);
            auto rig = std::make_unique<GameRig>(store, data);
            rig->Start();
            const std::vector<std::string> lines = RefusalLines(rig->log);
            std::size_t naming = 0;
            for (const std::string& line : lines)
                naming += line.find(std::string("\"") + key + "\"") != std::string::npos ? 1 : 0;
            EXPECT_EQ(naming, 1u);
            EXPECT_EQ(store.GetString(std::string(key) + ".corrupt", "missing"), text);
            EXPECT_NE(rig->play().trainContainer->trainHeadMover->currentRail(), nullptr);
            EXPECT_FALSE(CarriageLevels(*rig).empty());
            Close(rig);
        }
    }
}

}  // namespace
}  // namespace rr
