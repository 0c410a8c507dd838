#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/IProjectile.h"
#include "combat/IProjectilePoolManager.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "enemies/NullEnemyController.h"
#include "engine/UpdateStreams.h"
#include "platform/ITime.h"
#include "platform/SceneNode.h"

namespace rr::test {

// A clock whose frame time the test sets.
class StepTime final : public ITime {
  public:
    float DeltaTime() const override { return deltaTime; }
    float FixedDeltaTime() const override { return 0.02f; }
    double Time() const override { return 0.0; }
    long long FrameCount() const override { return 0; }

    float deltaTime = 1.0f / 60.0f;
};

// The scene-component stream and its clock: Step runs the given number of frames.
struct ComponentFrames {
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            streams.Run(UpdateStream::Component);
        }
    }

    UpdateStreams streams;
    StepTime time;
};

// A zombie standing where the test puts it. Like a real zombie it ignores damage once dead.
class TestEnemy final : public IEnemy {
  public:
    explicit TestEnemy(Vec3 position = Vec3(0.0f)) : node("Zombie") {
        node.SetWorldPosition(position);
    }

    void SetDamage(float damage) override {
        ++damageCalls;
        if (!dead) {
            damageTaken += damage;
        }
    }
    bool IsDead() const override { return dead; }
    void Move() override {}
    void Die() override { dead = true; }
    Int2 Index() const override { return {0, 0}; }
    void SetData(const EnemyData&) override {}
    SceneNode* transform() const override { return &node; }
    EnemyInfo& GetEnemyInfo() override { return info; }
    std::int32_t Gold() const override { return 0; }

    mutable SceneNode node;
    bool dead = false;
    float damageTaken = 0.0f;
    int damageCalls = 0;
    EnemyInfo info;
};

// An enemy controller that only holds the list the cannons read.
class ListEnemyController final : public NullEnemyController {
  public:
    const std::vector<IEnemy*>& enemies() const override { return list; }

    std::vector<IEnemy*> list;
};

// One shot as a cannon fired it.
struct Shot {
    Vec3 startPose;
    IEnemy* target;
    float damage;
    float speedMultiply;
};

// A projectile source that records every shot instead of flying it.
class RecordingProjectiles final : public IProjectilePoolManager, public IProjectile {
  public:
    IProjectile* GetProjectile(ProjectileType) override { return this; }
    Event<IProjectile*>& onCompleteFire() override { return complete; }
    SceneNode* transform() const override { return nullptr; }
    void Fire(const Vec3& startPose, IEnemy* target, float damage, float speed) override {
        shots.push_back({startPose, target, damage, speed});
    }
    void EndFlight() override {}

    std::vector<Shot> shots;
    Event<IProjectile*> complete;
};

}  // namespace rr::test
