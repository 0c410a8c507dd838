#pragma once

#include <cstdint>
#include <map>

#include "enemies/IWaveController.h"
#include "enemies/WaveInfo.h"
#include "field/GridData.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;

// Stands in for the wave controller at the end of the wave creation: builds the wave
// table from the marked cells the way the controller does, and keeps it for the tool.
class WaveTableRecorder final : public IWaveController {
  public:
    explicit WaveTableRecorder(IGridCreator& gridCreator);

    void StartWave() override {}
    void SetupWaves(bool newLevel, const LevelData& levelData) override;
    void HitCell(GridCell*) override {}
    Event<>& OnAllWavesComplete() override { return allComplete_; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return waveStart_; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return enemyChange_; }
    std::optional<std::int32_t> WaveEnemies(std::int32_t) const override { return std::nullopt; }

    // Wave number to its cells and zombies; waves whose rings hold no enemy cell are absent.
    std::map<std::int32_t, WaveInfo> table;

  private:
    GridData grid_;
    SubscriptionBag subscriptions_;
    Event<> allComplete_;
    Event<std::int32_t, std::int32_t> waveStart_;
    Event<std::int32_t, std::int32_t> enemyChange_;
};

}  // namespace rr
