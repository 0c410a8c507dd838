/*
 * Pins the order in which the game's events call their subscribers once start-up is over. The test
 * starts a whole game on an in-memory store, reads the callable types each listed event holds, and
 * turns them into class names through Owners. It then compares each list with the one written out
 * here. Since the order of subscribing is the order of calling, moving a construction step or a
 * subscription changes a list, and an expected list should change only when the new order is
 * meant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"
#include "support/TypeNames.h"

namespace rr {
namespace {

// The class that wrote each subscriber, read off the subscriber's callable type:
// "rr::CurrencyManager::CurrencyManager(...)::{lambda(bool)#1}" names CurrencyManager.
std::vector<std::string> Owners(const std::vector<const std::type_info*>& callables) {
    // Strips each name from the outside in. For example
    // rr::CurrencyManager::CurrencyManager(int)::{lambda(bool)#1} loses the lambda, then the
    // parameter list, then the function name, and last the namespace, leaving CurrencyManager. The
    // result has one entry per demangled name in the same order, repeats included.
    std::vector<std::string> owners;
    for (const std::string& c : DemangledNames(callables)) {
        // The first marker is the outermost one, so a lambda written inside another lambda still
        // counts for the enclosing method. A callable without the marker keeps its whole name for
        // the next steps.
        const std::size_t lambda = c.find("::{lambda");
        std::string scope = c.substr(0, lambda == std::string::npos ? c.size() : lambda);
        // Parameter types can hold :: of their own, so the list has to go before the last :: is
        // looked up below.
        if (const std::size_t paren = scope.find('('); paren != std::string::npos)
            scope.resize(paren);
        // With the parameters gone, the last :: stands before the function name, and what precedes
        // it is the class. A name without any :: is kept as it is.
        const std::size_t fn = scope.rfind("::");
        std::string cls = fn == std::string::npos ? scope : scope.substr(0, fn);
        if (const std::size_t ns = cls.rfind("::"); ns != std::string::npos)
            cls = cls.substr(ns + 2);
        owners.push_back(cls);
    }
    return owners;
}

using Names = std::vector<std::string>;

// After start-up every event that several services hear calls them in the order
// the composition root builds them; a construction step out of place shows here.
TEST(SubscriptionOrderTest, EventsCallTheirSubscribersInStartUpOrder) {
    // Declared before the rig, which is built on it, so that it is destroyed after the rig.
    MemoryKeyValueStore store;
    GameRig rig(store, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {10, 10})}));
    // The lists are read after this call, so subscriptions made during start-up are part of them.
    rig.Start();
    FieldContainer& field = rig.field();
    GamePlayContainer& play = rig.play();
    SavesContainer& saves = *rig.root->saveContainer;

    struct Case {
        const char* event;
        Names actual;
        Names expected;
    };
    // A class that subscribes twice is listed twice, as FinishLevelPanel is for OnLevelComplete,
    // so a lost or doubled subscription fails as well as a swapped one. The place in a list can
    // matter to play: CurrencyManager comes last for onCurrencyChange, so its own handler runs
    // after the upgrade managers and buttons have heard the change.
    const Case cases[] = {
        {"onGridCreated",
         Owners(field.gridCreator->onGridCreated().SubscriberTypes()),
         {"GridCreator", "PropsManager", "CellsStorage", "BorderCellStorage", "FakeRailsStorage",
          "FieldBorderChecker", "FieldDirectionChecker", "FieldModifier",
          "FieldPendingCellsManager", "EnemyController", "WaveController", "LoopRoom",
          "WaveCreator",
          // The enemy ground's look only reads the cells, after everything that plays.
          "EnemyGroundLook"}},
        {"OnLevelStartLoad",
         Owners(play.levelManager->OnLevelStartLoad().SubscriberTypes()),
         {"LevelManager", "CurrencyManager", "CaptureFlagVisualController", "FxPoolManager",
          "ProjectilePoolManager", "CarriageLevelManager", "GamePlayObserver", "LevelRecordKeeper",
          "FinishLevelPanel", "LoadingScreen", "LevelResultCounter", "UiLevelPanel", "UiWaveBanner",
          // The rewards only read the game, after the display that shows it.
          "UiRewards", "SoundController", "VibrationController",
          // The level list only closes at a level's start, after everything that plays.
          "LevelListPanel"}},
        {"OnFieldLoaded",
         Owners(play.levelManager->OnFieldLoaded().SubscriberTypes()),
         {"EnemyVisualCollection", "EnemyDataController", "WaveCreator", "TrainDataController",
          "LevelRecordKeeper", "EnemyGroundLook"}},
        {"OnLevelLoaded",
         Owners(play.levelManager->OnLevelLoaded().SubscriberTypes()),
         {"LevelManager", "CaptureFlagVisualController", "GamePlayObserver", "LevelRecordKeeper",
          "LoadingScreen", "EnemyGroundLook", "UiRewards", "SoundController",
          "VibrationController"}},
        {"OnLevelComplete",
         Owners(play.levelManager->OnLevelComplete().SubscriberTypes()),
         // The finish is in the record book before the finish panel shows it.
         {"GamePlayObserver", "LevelRecordKeeper", "UiTrainControlPanel", "FinishLevelPanel",
          "FinishLevelPanel", "UiRewards", "SoundController", "VibrationController"}},
        {"onDataLoaded",
         Owners(saves.gameDataSaveManager->onDataLoaded().SubscriberTypes()),
         {"LevelManager", "CurrencyManager", "WaveController", "TutorialController"}},
        {"OnFocus",
         Owners(rig.root->gameFocusController->OnFocus().SubscriberTypes()),
         {"SaveLoadController", "EnemyDataController"}},
        {"onBorderAdded",
         Owners(field.borderCellStorage->onBorderAdded().SubscriberTypes()),
         {"EnemyController"}},
        {"OnPendingCellAdded",
         Owners(field.pendingCellManager->OnPendingCellAdded().SubscriberTypes()),
         {"FieldPendingCellsManager", "CaptureFlagVisualController"}},
        {"onFakeRailAdded",
         Owners(field.fakeCellStorage->onFakeRailAdded().SubscriberTypes()),
         {"FakeRailsStorage", "CaptureFlagVisualController"}},
        {"CheckPendingControl",
         Owners(field.pendingCellManager->CheckPendingControl().SubscriberTypes()),
         {"LastCarriagePositionObserver"}},
        {"onFieldUpdate",
         Owners(field.fieldModifier->onFieldUpdate().SubscriberTypes()),
         {"ZonePlane"}},
        {"onRailAdded",
         Owners(field.railManager->onRailAdded().SubscriberTypes()),
         {"PropsManager"}},
        {"OnPlayerCellAdded",
         Owners(field.playerCellsStorage->OnPlayerCellAdded().SubscriberTypes()),
         {"WaveController", "SoundController"}},
        {"OnCellClear",
         Owners(play.waveController->OnCellClear().SubscriberTypes()),
         {"WaveController", "LevelResultCounter"}},
        {"OnAllWavesComplete",
         Owners(play.waveController->OnAllWavesComplete().SubscriberTypes()),
         {"WaveController", "UiWaveProgressionPanel", "UiWaveBanner"}},
        {"OnEnemyKill",
         Owners(play.enemyContainer->enemyController->OnEnemyKill().SubscriberTypes()),
         {"EnemyController", "WaveController", "UiWorldHitIndicatorPanel", "LevelResultCounter",
          "UiRewards", "SoundController", "VibrationController"}},
        // The four upgrade managers and the four buttons subscribe in their shared base
        // classes, so only the groups' places show here.
        {"onCurrencyChange",
         Owners(play.currencyManager->onCurrencyChange().SubscriberTypes()),
         {"BaseUpgradeManager", "BaseUpgradeManager", "BaseUpgradeManager", "BaseUpgradeManager",
          "GoldCurrencyPanel", "UiBaseUpgradeButton", "UiBaseUpgradeButton", "UiBaseUpgradeButton",
          "UiBaseUpgradeButton", "SoundController", "CurrencyManager"}},
        {"onInputHold",
         Owners(play.inputController->onInputHold().SubscriberTypes()),
         {"TrainMovementController"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Whole lists are compared, and a mismatch does not end the loop, so one run shows each
        // event whose order changed.
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
}  // namespace rr
