/*
 * Sells a merge whenever two carriages below the top level share a level. Adding or removing a
 * carriage repeats the search, which sets both the pair flag and NotMax. A purchase raises one
 * carriage and removes its partner, and the raised level is passed on to the carriage level
 * manager, which may move the spawn level and carriage limit.
 */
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
      _carriageLevelManager(carriageLevelManager) {
    carriageController.onCarriageUpdated().Subscribe(
        [this](const TranCarriagePtr& carriage) { OnCarriageLevelChanged(carriage); });
    const auto recheck = [this](const TranCarriagePtr&) {
        CheckSame();
        SetCanPurchase();
    };
    carriageController.onCarriageAdded().Subscribe(recheck);
    carriageController.onCarriageRemoved().Subscribe(recheck);
}

void MergeUpgradeController::SetMaxLevel(std::int32_t value) {
    maxCarriageLevel = value;
    // A new top level changes which pairs count, so the purchase is checked again.
    SetCanPurchase();
}

void MergeUpgradeController::CheckSame() {
    haveSame = false;
    const std::vector<TranCarriagePtr>& carriages = carriageController.Carriages();
    std::size_t atMaximum = 0;
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        // A pair at the top level has nothing to merge into, so it is only counted.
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
    // No pair was found, yet one carriage below the top is enough to keep NotMax true. An empty
    // train compares 0 with 0 and gives false.
    NotMax().ForceSet(carriages.size() != atMaximum);
}

bool MergeUpgradeController::CheckCanUpgrade() {
    // Refreshes haveSame first, since the result below relies on it.
    CheckSame();
    return BaseUpgradeManager::CheckCanUpgrade() && carriageController.CarriagesCount() > 1 &&
           haveSame;
}

void MergeUpgradeController::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(_balanceData.startPriceMerge, _balanceData.multiplyPriceMergeLvl, lvl));
}

void MergeUpgradeController::UpgradeParametr() {
    const std::vector<TranCarriagePtr>& carriages = carriageController.Carriages();
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        if (level == maxCarriageLevel)
            continue;
        for (std::size_t j = 0; j < carriages.size(); ++j) {
            // For levels 1, 2, 1 the first match is i = 0 and j = 2: the first carriage becomes
            // level 2 and the third is removed.
            if (j == i || carriages[j]->Level() != level)
                continue;
            // Held by value: the level write and the removal both reorder the list.
            const TranCarriagePtr kept = carriages[i];
            const TranCarriagePtr partner = carriages[j];
            carriageController.Setlevel(kept, level + 1);
            carriageController.RemoveCarriage(partner);
            // Called after both changes, so the train data is not updated with the merge half
            // done.
            _trainDataManager.UpdateData();
            // One purchase pays for one merge, and the indices may no longer fit the changed list.
            return;
        }
    }
}

void MergeUpgradeController::OnCarriageLevelChanged(const TranCarriagePtr& carriage) {
    if (carriage)
        _carriageLevelManager.CheckMaxLevel(*carriage);
}

}  // namespace rr
