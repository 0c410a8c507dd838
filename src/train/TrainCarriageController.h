#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "train/ITrainCarriageController.h"

namespace rr {

class ICarriageFabric;

// Keeps the carriages in train order and announces every change.
class TrainCarriageController final : public ITrainCarriageController {
  public:
    explicit TrainCarriageController(ICarriageFabric& fabric);

    void SetupTrainData(const TrainSaveData& saveData) override;
    std::int32_t CarriagesCount() const override {
        return static_cast<std::int32_t>(carriages_.size());
    }
    Event<const std::vector<TrainCarriagePtr>&>& onSorted() override { return onSorted_; }
    void AddCarriage(const TrainCarriagePtr& trainCarriage) override;
    void RemoveCarriage(const TrainCarriagePtr& trainCarriage) override;
    Event<const TrainCarriagePtr&>& onCarriageAdded() override { return onCarriageAdded_; }
    Event<const TrainCarriagePtr&>& onCarriageRemoved() override { return onCarriageRemoved_; }
    Event<const TrainCarriagePtr&>& onCarriageUpdated() override { return onCarriageUpdated_; }
    void SetLevel(const TrainCarriagePtr& carriage, std::int32_t lvl) override;
    void SortCarriages() override;
    void AddCarriage(std::int32_t lvl, bool animated) override;
    const std::vector<TrainCarriagePtr>& Carriages() const override { return carriages_; }
    // Room for a train of count carriages, so that buying one never grows the list.
    void Reserve(std::size_t count) { carriages_.reserve(count); }

  private:
    // False when the carriage was not in the list.
    bool RemoveWithoutSort(const TrainCarriagePtr& trainCarriage);

    std::vector<TrainCarriagePtr> carriages_;
    Event<const TrainCarriagePtr&> onCarriageAdded_;
    Event<const TrainCarriagePtr&> onCarriageUpdated_;
    Event<const TrainCarriagePtr&> onCarriageRemoved_;
    Event<const std::vector<TrainCarriagePtr>&> onSorted_;
    ICarriageFabric& fabric_;
};

}  // namespace rr
