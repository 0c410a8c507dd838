#include "economy/MergeUpgradeController.h"

#include <cstddef>

namespace rr {

MergeUpgradeController::MergeUpgradeController(ITrainCarriageController& trainCarriageController,
                                               ICurrencyManager& currencyManager,
                                               ITrainDataManager& trainDataManager,
                                               const BalanceData& balanceData,
                                               ICarriageLevelManager& carriageLevelManager)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Merge),
      carriageController(trainCarriageController),
      carriageLevelManager_(carriageLevelManager) {
    carriageController.onCarriageUpdated().Subscribe(
        [this](const TrainCarriagePtr& carriage) { OnCarriageLevelChanged(carriage); });
    const auto recheck = [this](const TrainCarriagePtr&) {
        CheckSame();
        SetCanPurchase();
    };
    carriageController.onCarriageAdded().Subscribe(recheck);
    carriageController.onCarriageRemoved().Subscribe(recheck);
}

void MergeUpgradeController::SetMaxLevel(std::int32_t value) {
    maxCarriageLevel = value;
    SetCanPurchase();
}

void MergeUpgradeController::CheckSame() {
    haveSame = false;
    const std::vector<TrainCarriagePtr>& carriages = carriageController.Carriages();
    std::size_t atMaximum = 0;
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        if (level >= maxCarriageLevel) {
            ++atMaximum;
            continue;
        }
        for (std::size_t j = 0; j < carriages.size(); ++j) {
            if (j != i && carriages[j]->Level() == level) {
                haveSame = true;
                NotMax().ForceSet(true);
                return;
            }
        }
    }
    NotMax().ForceSet(carriages.size() != atMaximum);
}

bool MergeUpgradeController::CheckCanUpgrade() {
    CheckSame();
    return BaseUpgradeManager::CheckCanUpgrade() && carriageController.CarriagesCount() > 1 &&
           haveSame;
}

void MergeUpgradeController::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(balanceData_.startPriceMerge, balanceData_.multiplyPriceMergeLvl, lvl));
}

void MergeUpgradeController::UpgradeParameter() {
    const std::vector<TrainCarriagePtr>& carriages = carriageController.Carriages();
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        if (level == maxCarriageLevel)
            continue;
        for (std::size_t j = 0; j < carriages.size(); ++j) {
            if (j == i || carriages[j]->Level() != level)
                continue;
            // Held by value: the level write and the removal both reorder the list.
            const TrainCarriagePtr kept = carriages[i];
            const TrainCarriagePtr partner = carriages[j];
            carriageController.SetLevel(kept, level + 1);
            carriageController.RemoveCarriage(partner);
            trainDataManager_.UpdateData();
            return;
        }
    }
}

void MergeUpgradeController::OnCarriageLevelChanged(const TrainCarriagePtr& carriage) {
    if (carriage)
        carriageLevelManager_.CheckMaxLevel(*carriage);
}

}  // namespace rr
