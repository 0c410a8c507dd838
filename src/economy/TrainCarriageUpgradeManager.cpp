#include "economy/TrainCarriageUpgradeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/CarriageLevelManager.h"

namespace rr {

TrainCarriageUpgradeManager::TrainCarriageUpgradeManager(
    ITrainCarriageController& carriageController, ICurrencyManager& currencyManager,
    ITrainDataManager& trainDataManager, const BalanceData& balanceData,
    ICarriageLevelManager& carriageLevelManager, ILog& log)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Add),
      carriageController_(carriageController),
      carriageLevelManager_(carriageLevelManager),
      log_(log) {
    levelWalk_.reserve(static_cast<std::size_t>(CarriageLevelManager::kMaxCarriageCount));
    carriageLevelManager_.onMaxSpawnCountChange().Subscribe(
        [this](std::int32_t count) { SetMaxCarriageCount(count); });
    carriageLevelManager_.onChangeSpawnCarriageLevel().Subscribe(
        [this](std::int32_t spawnLevel) { SetSpawnCarriageLevel(spawnLevel); });
    // The limit depends on the number of carriages, which a level start changes after the
    // stats were loaded: without these the button kept the last level's "at the limit" look.
    carriageController_.onCarriageAdded().Subscribe(
        [this](const TrainCarriagePtr&) { SetCanPurchase(); });
    carriageController_.onCarriageRemoved().Subscribe(
        [this](const TrainCarriagePtr&) { SetCanPurchase(); });
}

void TrainCarriageUpgradeManager::SetMaxCarriageCount(std::int32_t value) {
    maxCarriageCount_ = value;
    // Written into a buffer on the stack: a merge in play changes the limit.
    char line[48];
    const auto written = fmt::format_to_n(line, sizeof line, "MAX CARRIAGE COUNT{}", value);
    log_.Error(std::string_view(line, std::min(written.size, sizeof line)));
    SetCanPurchase();
}

void TrainCarriageUpgradeManager::SetSpawnCarriageLevel(std::int32_t value) {
    spawnCarriageLevel_ = value;
    // A level write may reorder the train, so the walk goes over a copy of the list. The copy
    // lives in a kept buffer; a walk started from inside this one finds it taken and makes its
    // own.
    std::vector<TrainCarriagePtr> carriages = std::move(levelWalk_);
    carriages.assign(carriageController_.Carriages().begin(),
                     carriageController_.Carriages().end());
    bool raised = false;
    for (const TrainCarriagePtr& carriage : carriages) {
        if (carriage->Level() < value) {
            carriageController_.SetLevel(carriage, value);
            raised = true;
        }
    }
    carriages.clear();
    levelWalk_ = std::move(carriages);
    if (raised)
        trainDataManager_.UpdateData();
}

void TrainCarriageUpgradeManager::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(balanceData_.startPriceAdd, balanceData_.multiplyPriceAddLvl, lvl));
}

bool TrainCarriageUpgradeManager::CheckCanUpgrade() {
    NotMax().Set(carriageController_.CarriagesCount() < maxCarriageCount_);
    return BaseUpgradeManager::CheckCanUpgrade() && NotMax().Value();
}

void TrainCarriageUpgradeManager::UpgradeParameter() {
    carriageController_.AddCarriage(SpawnCarriageLevel(), true);
    trainDataManager_.UpdateData();
}

}  // namespace rr
