#include "economy/TrainCariageUpgradeManager.h"

#include <vector>

namespace rr {

TrainCariageUpgradeManager::TrainCariageUpgradeManager(
    ITrainCarriageController& carriageController_, ICurrencyManager& currencyManager,
    ITrainDataManager& trainDataManager, const BalanceData& balanceData,
    ICarriageLevelManager& carriageLevelManager, ILog& log)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Add),
      carriageController(carriageController_),
      _carriageLevelManager(carriageLevelManager),
      _log(log) {
    _carriageLevelManager.onMaxSpawnCountChange().Subscribe(
        [this](std::int32_t count) { SetMaxCarriageCount(count); });
    _carriageLevelManager.onChangeSpawnCarriageLevel().Subscribe(
        [this](std::int32_t spawnLevel) { SetSpawnCarriageLevel(spawnLevel); });
    // The limit depends on the number of carriages, which a level start changes after the
    // stats were loaded: without these the button kept the last level's "at the limit" look.
    carriageController.onCarriageAdded().Subscribe(
        [this](const TranCarriagePtr&) { SetCanPurchase(); });
    carriageController.onCarriageRemoved().Subscribe(
        [this](const TranCarriagePtr&) { SetCanPurchase(); });
}

void TrainCariageUpgradeManager::SetMaxCarriageCount(std::int32_t value) {
    maxCarriageCount = value;
    _log.Error("MAX CARRIAGE COUNT" + std::to_string(value));
    SetCanPurchase();
}

void TrainCariageUpgradeManager::SetSpawnCarriageLevel(std::int32_t value) {
    _spawnCarriageLevel = value;
    // A level write may reorder the train, so the walk goes over a copy of the list.
    const std::vector<TranCarriagePtr> carriages = carriageController.Carriages();
    bool raised = false;
    for (const TranCarriagePtr& carriage : carriages) {
        if (carriage->Level() < value) {
            carriageController.Setlevel(carriage, value);
            raised = true;
        }
    }
    if (raised)
        _trainDataManager.UpdateData();
}

void TrainCariageUpgradeManager::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(_balanceData.startPriceAdd, _balanceData.multiplyPriceAddLvl, lvl));
}

bool TrainCariageUpgradeManager::CheckCanUpgrade() {
    NotMax().Set(carriageController.CarriagesCount() < maxCarriageCount);
    return BaseUpgradeManager::CheckCanUpgrade() && NotMax().Value();
}

void TrainCariageUpgradeManager::UpgradeParametr() {
    carriageController.AddCarriage(SpawnCarriageLevel(), true);
    _trainDataManager.UpdateData();
}

}  // namespace rr
