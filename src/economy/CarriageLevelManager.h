#pragma once

#include <cstdint>

#include "economy/ICarriageLevelManager.h"
#include "level/ILevelManager.h"
#include "train/ITrainCarriageController.h"

namespace rr {

// The highest carriage level is not stored: a new level resets it, a resumed level
// rebuilds it from the carriages as they are added back.
class CarriageLevelManager final : public ICarriageLevelManager {
  public:
    static constexpr std::int32_t kMaxCarriageCount = 12;

    CarriageLevelManager(ITrainCarriageController& carriageController, ILevelManager& levelManager);
    CarriageLevelManager(const CarriageLevelManager&) = delete;
    CarriageLevelManager& operator=(const CarriageLevelManager&) = delete;

    std::int32_t SpawnCarriageLevel() const override { return spawnCarriageLevel_; }
    void SetSpawnCarriageLevel(std::int32_t value);
    void CheckMaxLevel(const ITrainCarriage& carriage) override;
    Event<std::int32_t>& onMaxSpawnCountChange() override { return onMaxSpawnCountChange_; }
    Event<std::int32_t>& onChangeSpawnCarriageLevel() override {
        return onChangeSpawnCarriageLevel_;
    }

    std::int32_t MaxCreatedLevel() const { return maxCreatedLevel_; }
    // Announces the spawn level, then the limit, both even when unchanged.
    void SetMaxCreatedLevel(std::int32_t value);
    std::int32_t MaxSpawnCreateCount() const { return maxSpawnCreateCount_; }

  private:
    std::int32_t maxCreatedLevel_ = 0;
    std::int32_t spawnCarriageLevel_ = 0;
    std::int32_t startCount_ = 6;
    std::int32_t maxSpawnCreateCount_ = 0;
    Event<std::int32_t> onMaxSpawnCountChange_;
    Event<std::int32_t> onChangeSpawnCarriageLevel_;
};

}  // namespace rr
