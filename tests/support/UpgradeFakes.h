#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "combat/ITrainDamageManager.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "enemies/NullEnemyController.h"
#include "platform/IApplication.h"
#include "rails/IRailData.h"
#include "saveslots/ITrainDataManager.h"
#include "train/ICarriageFabric.h"
#include "train/ITrainCarriage.h"
#include "train/ITrainHeadMover.h"
#include "train/ITrainMovementController.h"

namespace rr::test {

// A carriage that is only a level and the animations it was asked to play.
class LevelCarriage final : public ITrainCarriage {
  public:
    explicit LevelCarriage(std::int32_t level) : level(level) {}

    SceneNode* transform() const override { return nullptr; }
    void Move(float) override {}
    float current_t() const override { return 0.0f; }
    IRailData* currentRail() const override { return nullptr; }
    void SetupPosition(IRailData*, float) override {}
    void SetupPosition(IRailData*) override {}
    ICarriageCannon* GetCannon() const override { return nullptr; }
    std::int32_t Level() const override { return level; }
    void SetLevel(std::int32_t value) override { level = value; }
    [[noreturn]] MonoTrainCarriage& GetMonoTrainCarriage() const override { std::terminate(); }
    void Animate(AnimateMode mode) override { animations.push_back(mode); }

    std::int32_t level;
    std::vector<AnimateMode> animations;
};

// Hands out level-only carriages, so the real carriage controller runs without a scene.
class LevelCarriageFabric final : public ICarriageFabric {
  public:
    TrainCarriagePtr CreateCarriage(std::int32_t lvl, bool) override {
        return std::make_shared<LevelCarriage>(lvl);
    }
    void RemoveCarriage(const TrainCarriagePtr&) override { ++removed; }

    int removed = 0;
};

// The levels of a carriage list, in list order.
inline std::vector<std::int32_t> Levels(const std::vector<TrainCarriagePtr>& carriages) {
    std::vector<std::int32_t> levels;
    for (const auto& carriage : carriages)
        levels.push_back(carriage->Level());
    return levels;
}

// A head the test places by hand; it announces rail changes only when told to.
class PlacedHead final : public ITrainHeadMover {
  public:
    SceneNode* transform() const override { return nullptr; }
    void Move(float) override {}
    float current_t() const override { return t; }
    IRailData* currentRail() const override { return rail; }
    void SetupPosition(IRailData* newRail, float newT) override {
        rail = newRail;
        t = newT;
    }
    void SetupPosition(IRailData* newRail) override { rail = newRail; }
    Event<IRailData*>& onRailChange() override { return railChange; }

    IRailData* rail = nullptr;
    float t = 0.0f;
    Event<IRailData*> railChange;
};

// A movement controller that records the speed and the train set-ups it is given.
class RecordingMovement final : public ITrainMovementController {
  public:
    void SetupTrainData(const TrainSaveData& saveData) override { setups.push_back(saveData); }
    void Move() override {}
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool IgnoreMove() const override { return false; }
    void SetIgnoreMove(bool) override {}
    ITrainHeadMover& HeadMover() const override { return head; }
    ITrainMover* LastMover() const override { return &head; }
    std::int32_t moversCount() const override { return 1; }

    float speed = -1.0f;
    std::vector<TrainSaveData> setups;
    mutable PlacedHead head;
};

// Keeps the damage percentage the upgrade sets.
class KeptPercentDamage final : public ITrainDamageManager {
  public:
    float PercentDamage() const override { return percent; }
    void SetPercentDamage(float value) override { percent = value; }
    float GetCannonDamage(std::int32_t) const override { return 0.0f; }
    float GetCannonReload(std::int32_t) const override { return 0.0f; }
    float GetProjectileSpeed(std::int32_t) const override { return 0.0f; }

    float percent = -1.0f;
};

// A train data manager whose stat loads the test raises and whose calls it counts.
class RecordingTrainDataManager final : public ITrainDataManager {
  public:
    void UpdateData() override { ++trainSaves; }
    Event<StatType, std::int32_t>& onStatLoaded() override { return statLoaded; }
    void UpdateUpgradeData(StatType type, std::int32_t lvl) override {
        statSaves.emplace_back(type, lvl);
    }

    int trainSaves = 0;
    std::vector<std::pair<StatType, std::int32_t>> statSaves;
    Event<StatType, std::int32_t> statLoaded;
};

// A zombie that is only its record.
class RecordZombie final : public IEnemy {
  public:
    explicit RecordZombie(EnemyInfo info) : info(info) {}

    void SetDamage(float) override {}
    bool IsDead() const override { return false; }
    void Move() override {}
    void Die() override {}
    Int2 Index() const override { return info.index; }
    void SetData(const EnemyData&) override {}
    SceneNode* transform() const override { return nullptr; }
    EnemyInfo& GetEnemyInfo() override { return info; }
    std::int32_t Gold() const override { return 0; }

    EnemyInfo info;
};

// An enemy controller holding the zombies the test puts in and the record it was handed.
class ListEnemyController final : public NullEnemyController {
  public:
    const std::vector<IEnemy*>& enemies() const override { return list; }
    void SetLoadFieldData(EnemiesInFieldDataPtr data) override { loaded = std::move(data); }

    std::vector<IEnemy*> list;
    EnemiesInFieldDataPtr loaded;
};

// An application whose focus, pause and quit callbacks the test calls.
class ManualApplication final : public IApplication {
  public:
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    int TargetFrameRate() const override { return frameRate; }
    Subscription SubscribeFocusChanged(std::function<void(bool)> handler) override {
        return focus.Subscribe(std::move(handler));
    }
    Subscription SubscribePaused(std::function<void(bool)> handler) override {
        return paused.Subscribe(std::move(handler));
    }
    Subscription SubscribeQuitting(std::function<void()> handler) override {
        return quitting.Subscribe(std::move(handler));
    }
    Subscription SubscribeBack(std::function<void()> handler) override {
        return back.Subscribe(std::move(handler));
    }

    int frameRate = 0;
    Event<bool> focus;
    Event<bool> paused;
    Event<> quitting;
    Event<> back;
};

}  // namespace rr::test
