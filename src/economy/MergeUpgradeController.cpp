/*
 * Offers the merge of two equal carriages as an upgrade. The train's add and remove events rerun
 * the pair search and refresh whether the merge can be bought, while carriage updates are passed
 * on to the level manager. A purchase reaches UpgradeParameter, which searches again in list order
 * instead of relying on an index kept from CheckSame.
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
      carriageController_(trainCarriageController),
      carriageLevelManager_(carriageLevelManager) {
    carriageController_.onCarriageUpdated().Subscribe(
        [this](const TrainCarriagePtr& carriage) { OnCarriageLevelChanged(carriage); });
    const auto recheck = [this](const TrainCarriagePtr&) {
        CheckSame();
        SetCanPurchase();
    };
    carriageController_.onCarriageAdded().Subscribe(recheck);
    carriageController_.onCarriageRemoved().Subscribe(recheck);
}

void MergeUpgradeController::SetMaxLevel(std::int32_t value) {
    maxCarriageLevel_ = value;
    SetCanPurchase();
}

// Sets two separate answers: haveSame_ tells whether a pair exists, NotMax whether some carriage
// is still below the top level. With the top at 14, levels 3, 5, 3 give a pair; 14, 3 give no pair
// but NotMax stays true; 14, 14 or an empty train make NotMax false.
void MergeUpgradeController::CheckSame() {
    haveSame_ = false;
    const std::vector<TrainCarriagePtr>& carriages = carriageController_.Carriages();
    std::size_t atMaximum = 0;
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        if (level >= maxCarriageLevel_) {
            ++atMaximum;
            continue;
        }
        for (std::size_t j = 0; j < carriages.size(); ++j) {
            if (j != i && carriages[j]->Level() == level) {
                haveSame_ = true;
                NotMax().ForceSet(true);
                return;
            }
        }
    }
    NotMax().ForceSet(carriages.size() != atMaximum);
}

bool MergeUpgradeController::CheckCanUpgrade() {
    // Runs first because haveSame_, read below, may date from before the last level change.
    CheckSame();
    return BaseUpgradeManager::CheckCanUpgrade() && carriageController_.CarriagesCount() > 1 &&
           haveSame_;
}

void MergeUpgradeController::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(balanceData_.startPriceMerge, balanceData_.multiplyPriceMergeLvl, lvl));
}

void MergeUpgradeController::UpgradeParameter() {
    const std::vector<TrainCarriagePtr>& carriages = carriageController_.Carriages();
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        const std::int32_t level = carriages[i]->Level();
        if (level == maxCarriageLevel_)
            continue;
        for (std::size_t j = 0; j < carriages.size(); ++j) {
            if (j == i || carriages[j]->Level() != level)
                continue;
            // Held by value: the level write and the removal both reorder the list.
            const TrainCarriagePtr kept = carriages[i];
            const TrainCarriagePtr partner = carriages[j];
            // The raise comes before the removal, so a pair search run on the removal already sees
            // the new level: 3, 3, 4 becomes 4, 4, which is a pair again.
            carriageController_.SetLevel(kept, level + 1);
            carriageController_.RemoveCarriage(partner);
            // Called after both changes, so the train is never recorded halfway through a merge.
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
