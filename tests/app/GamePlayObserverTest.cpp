/*
 * Checks that the frame loop observer passes updates on only between a level's loading and its
 * completion or the next load. The test raises the fake level manager's events by hand and runs
 * the frame and late streams, while counters and one shared trace record what got through. The
 * trace takes entries from both the input's hold event and the second observer, which is how their
 * order within a frame can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GamePlayObserver.h"
#include "app/InputManager.h"
#include "enemies/NullEnemyController.h"
#include "engine/UpdateStreams.h"
#include "support/FakeLevelManager.h"

namespace rr {
namespace {

// Only StartWave is counted; the other calls do nothing, and the events exist so that the
// interface can return references to them.
class CountingWaves final : public IWaveController {
  public:
    void StartWave() override { ++starts; }
    void SetupWaves(bool, const LevelData&) override {}
    void HitCell(GridCell*) override {}
    Event<>& OnAllWavesComplete() override { return allComplete; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return waveStart; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return enemyChange; }
    std::optional<std::int32_t> WaveEnemies(std::int32_t) const override { return std::nullopt; }
    int starts = 0;
    Event<> allComplete;
    Event<std::int32_t, std::int32_t> waveStart, enemyChange;
};

// Counts the late updates; does nothing else.
class CountingEnemies final : public NullEnemyController {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

class RecordingObserver final : public IObserver {
  public:
    RecordingObserver(std::vector<std::string>& trace, std::string name)
        : trace_(trace), name_(std::move(name)) {}
    void Update() override { trace_.push_back(name_); }

  private:
    std::vector<std::string>& trace_;
    std::string name_;
};

// The frame loop observer over the input controller and a recording second observer.
struct ObserverRig {
    UpdateStreams streams;
    FakeLevelManager levels;
    CountingWaves waves;
    CountingEnemies enemies;
    InputManager input;
    std::vector<std::string> trace;
    // Declared after trace, which it refers to, and before observer, whose list takes its address.
    RecordingObserver cannons{trace, "cannons"};
    GamePlayObserver observer{levels, waves, enemies, {&input, &cannons}, streams};
    int holds = 0;

    ObserverRig() {
        input.onInputHold().Subscribe([this] {
            ++holds;
            trace.push_back("hold");
        });
    }
    // Runs the two streams in the order of one game frame, the late one last.
    void Frame() {
        streams.Run(UpdateStream::Frame);
        streams.Run(UpdateStream::Late);
    }
};

TEST(GamePlayObserverTest, UpdatesRunOnlyWhileALevelIsPlayed) {
    ObserverRig rig;
    // The press stays set for the whole test, so a missing hold can only come from the observer
    // not updating the input.
    rig.input.SetIsPressed(true);
    rig.Frame();  // before the first level has loaded
    EXPECT_EQ(rig.holds, 0);
    EXPECT_EQ(rig.enemies.updates, 0);

    rig.levels.OnLevelLoaded().Raise();
    EXPECT_EQ(rig.waves.starts, 1);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.holds, 2);  // one per frame
    EXPECT_EQ(rig.enemies.updates, 2);
    EXPECT_EQ(rig.trace, (std::vector<std::string>{"hold", "cannons", "hold", "cannons"}));

    // Starting a load stops the updates again, so the count stays at the 2 of the frames before
    // it.
    rig.levels.OnLevelStartLoad().Raise(true);  // a level build
    rig.Frame();
    EXPECT_EQ(rig.holds, 2);
    rig.levels.OnLevelLoaded().Raise();
    // Loading turned the updates on again, but completion follows before a frame has run, so both
    // counts must still be 2.
    rig.levels.OnLevelComplete().Raise();  // the last wave is done
    rig.Frame();
    EXPECT_EQ(rig.holds, 2);
    EXPECT_EQ(rig.enemies.updates, 2);
}

}  // namespace
}  // namespace rr
