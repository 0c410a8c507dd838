/*
 * Builds a small working train on a closed loop for tests, with a clock and a drive control worked
 * by hand. The constructor lays the rails, Place loads a head position and carriage levels, and
 * Hold plays one frame. Cannons here only keep a level, so carriages can be tested without combat.
 * The members are built from one another in the order they are declared.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combat/ICarriageCannon.h"
#include "engine/CapturingLog.h"
#include "field/FieldSaveData.h"
#include "field/RailManager.h"
#include "field/SaveStartLevelDataController.h"
#include "frame/IInputController.h"
#include "platform/ITime.h"
#include "platform/Random.h"
#include "rails/RailRig.h"
#include "train/CarriageFabric.h"
#include "train/CarriageTemplate.h"
#include "train/MonoCarriagePool.h"
#include "train/MonoTrainCarriage.h"
#include "train/TrainCarriageController.h"
#include "train/TrainHeadMover.h"
#include "train/TrainMovementController.h"

namespace rr::test {

// A clock whose frame time the test sets.
class ManualTime final : public ITime {
  public:
    float DeltaTime() const override { return deltaTime; }
    float FixedDeltaTime() const override { return 0.02f; }
    // Total time and the frame count stand still; only the frame time can be set.
    double Time() const override { return 0.0; }
    long long FrameCount() const override { return 0; }

    float deltaTime = 0.0f;
};

// The drive control, held whenever the test raises the hold.
class HoldInput final : public IInputController {
  public:
    void Update() override {}
    Event<>& onInputHold() override { return hold; }
    bool IsPressed() const override { return true; }
    void SetIsPressed(bool) override {}
    bool IgnoreInput() const override { return false; }
    void SetIgnoreInput(bool) override {}

    Event<> hold;
};

// A cannon that only remembers its level.
class LevelCannon final : public ICarriageCannon {
  public:
    void Update() override {}
    void Fire() override {}
    std::int32_t Level() const override { return level; }
    void SetLevel(std::int32_t value) override { level = value; }

    // Not a level the tests use, so a cannon that was never given one stands out.
    std::int32_t level = -1;
};

// The ring of eight rails round the cell (1, 1), travelling (0, 0), (1, 0), (2, 0), (2, 1),
// (2, 2), (1, 2), (0, 2), (0, 1): corners on the even positions, straights on the odd ones.
inline const std::vector<Int2> kRing = {{0, 0}, {1, 0}, {2, 0}, {2, 1},
                                        {2, 2}, {1, 2}, {0, 2}, {0, 1}};

// The whole train over a loop built by the real rail registry: head, carriages from a real
// pool and fabric, both controllers, and the camera's anchor node.
struct TrainRig {
    TrainRig() {
        FieldSaveData data;
        const std::size_t n = kRing.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Each rail gets its own cell, the next and the previous one. Adding n before taking 1
            // keeps the unsigned index from going below zero: for i = 0 the previous is 7, and for
            // i = 7 the next is 0.
            data.cellsData.rails.emplace_back(kRing[i], kRing[(i + 1) % n], kRing[(i + n - 1) % n]);
        }
        rails = railManager.CreateRails(data);
        carriagePool.Init();
        // Drops what building the rails logged, so a test can compare the log exactly.
        log.Clear();
    }

    IRailData* Rail(std::size_t ringPosition) const {
        // Positions past the end go round again: 45 is the rail at 5.
        return railManager.GetRail(kRing[ringPosition % kRing.size()]);
    }

    static IRailData* Back(IRailData* rail, std::size_t steps) {
        for (std::size_t i = 0; i < steps; ++i)
            rail = rail->PrevRail();
        return rail;
    }

    // One frame of holding the drive control.
    void Hold(float deltaTime) {
        // Set before the event is raised, because the handlers read the frame time while it runs.
        time.deltaTime = deltaTime;
        input.hold.Raise();
    }

    void Place(std::vector<std::int32_t> levels, Int2 cell, float t) {
        const TrainSaveData save(std::move(levels), cell, t);
        // The head has to stand on its rail first, since a carriage joins one rail behind the last
        // mover.
        movement.SetupTrainData(save);
        carriages.SetupTrainData(save);
    }

    std::vector<std::int32_t> Levels() const {
        std::vector<std::int32_t> levels;
        for (const auto& c : carriages.Carriages())
            levels.push_back(c->Level());
        return levels;
    }

    RailPieceRig pieces;
    UnitPositionHelper positions;
    FakeSaveFieldController saveField;
    CapturingLog log;
    // A fixed seed gives the same sequence on every run.
    Random random{11};
    RailManager railManager{pieces.fabric, positions, saveField, log, random};
    std::vector<RailPtr> rails;

    ManualTime time;
    HoldInput input;
    SaveStartLevelDataController startData;
    SceneGraph& graph = pieces.graph;
    SceneNode* headNode = graph.CreateNode("TrainHead");
    SceneNode* camPose = graph.CreateNode("camTransform");
    SceneNode* poolNode = graph.CreateNode("CarriagePool");
    // Needs the graph and the tweens, so it must stay below them, and above the pool that calls
    // it.
    CarriageTemplate carriageTemplate{graph, pieces.tweens, CarriageSettings{}};
    MonoCarriagePool carriagePool{
        [this](SceneNode* parent) { return carriageTemplate.Make(parent); }, poolNode};
    // Holds every cannon made for as long as the rig lives.
    std::vector<std::shared_ptr<LevelCannon>> cannons;
    // This function and the pool's hold the rig's address, so a rig must not be copied or moved.
    CarriageFabric fabric{carriagePool,
                          [this](MonoTrainCarriage&) {
                              cannons.push_back(std::make_shared<LevelCannon>());
                              return cannons.back();
                          },
                          time};
    TrainHeadMover head{headNode, time};
    TrainCarriageController carriages{fabric};
    TrainMovementController movement{carriages, head, input, railManager, camPose, startData, log};
};

}  // namespace rr::test
