#include "economy/TrainCariageUpgradeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/CarriageLevelManager.h"

namespace rr {

TrainCariageUpgradeManager::TrainCariageUpgradeManager(
    ITrainCarriageController& carriageController_, ICurrencyManager& currencyManager,
    ITrainDataManager& trainDataManager, const BalanceData& balanceData,
    ICarriageLevelManager& carriageLevelManager, ILog& log)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Add),
      carriageController(carriageController_),
      _carriageLevelManager(carriageLevelManager),
      _log(log) {
    _levelWalk.reserve(static_cast<std::size_t>(CarriageLevelManager::MAX_CarriageCount));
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
    // Written into a buffer on the stack: a merge in play changes the limit.
    char line[48];
    const auto written = fmt::format_to_n(line, sizeof line, "MAX CARRIAGE COUNT{}", value);
    _log.Error(std::string_view(line, std::min(written.size, sizeof line)));
    SetCanPurchase();
}

void TrainCariageUpgradeManager::SetSpawnCarriageLevel(std::int32_t value) {
    _spawnCarriageLevel = value;
    // A level write may reorder the train, so the walk goes over a copy of the list. The copy
    // lives in a kept buffer; a walk started from inside this one finds it taken and makes its
    // own.
    std::vector<TranCarriagePtr> carriages = std::move(_levelWalk);
    carriages.assign(carriageController.Carriages().begin(), carriageController.Carriages().end());
    bool raised = false;
    for (const TranCarriagePtr& carriage : carriages) {
        if (carriage->Level() < value) {
            carriageController.Setlevel(carriage, value);
            raised = true;
        }
    }
    carriages.clear();
    _levelWalk = std::move(carriages);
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
