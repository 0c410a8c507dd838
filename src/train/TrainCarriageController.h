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
        return static_cast<std::int32_t>(_carriages.size());
    }
    Event<const std::vector<TranCarriagePtr>&>& onSorted() override { return _onSorted; }
    void AddCarriage(const TranCarriagePtr& tranCarriage) override;
    void RemoveCarriage(const TranCarriagePtr& tranCarriage) override;
    Event<const TranCarriagePtr&>& onCarriageAdded() override { return _onCarriageAdded; }
    Event<const TranCarriagePtr&>& onCarriageRemoved() override { return _onCarriageRemoved; }
    Event<const TranCarriagePtr&>& onCarriageUpdated() override { return _onCarriageUpdated; }
    void Setlevel(const TranCarriagePtr& carriage, std::int32_t lvl) override;
    void SortCarriages() override;
    void AddCarriage(std::int32_t lvl, bool animated) override;
    const std::vector<TranCarriagePtr>& Carriages() const override { return _carriages; }
    // Room for a train of count carriages, so that buying one never grows the list.
    void Reserve(std::size_t count) { _carriages.reserve(count); }

  private:
    // False when the carriage was not in the list.
    bool RemoveWithoutSort(const TranCarriagePtr& tranCarriage);

    std::vector<TranCarriagePtr> _carriages;
    Event<const TranCarriagePtr&> _onCarriageAdded;
    Event<const TranCarriagePtr&> _onCarriageUpdated;
    Event<const TranCarriagePtr&> _onCarriageRemoved;
    Event<const std::vector<TranCarriagePtr>&> _onSorted;
    ICarriageFabric& fabric;
};

}  // namespace rr
