#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/SceneGraph.h"
#include "engine/TweenService.h"
#include "field/IFieldPositionCellHelper.h"
#include "field/ISaveFieldController.h"
#include "platform/Random.h"
#include "rails/BizarreRail.h"
#include "rails/IRailData.h"
#include "rails/LinearRail.h"
#include "rails/MonoRailFabric.h"
#include "rails/RailPool.h"

namespace rr::test {

// The two piece pools over a real scene graph and tween service, as the field container
// sets them up, and the fabric over them.
struct RailPieceRig {
    RailPieceRig() {
        straightLook.trackPicture = "track";
        straightLook.wallMesh = "wall";
        // Unlike the straight piece's scale of 1, so a mix-up shows: halfway through its growth a
        // corner stands at (1, 0.5, 1).
        cornerLook.scale = Vec3(2.0f, 1.0f, 2.0f);
        cornerLook.trackPicture = "cornerTrack";
        cornerLook.wallMesh = "cornerWall";
        cornerLook.wallInvertedMesh = "cornerWallInverted";
        cornerLook.invertedPicture = "cornerInverted";
        linearRailPool.Init();
        angleRailPool.Init();
    }

    // Members are built in this order: the parents need the graph, the pools their parents, and
    // the fabric both pools.
    SceneGraph graph;
    TweenService tweens;
    RailPieceTemplate straightLook;
    RailPieceTemplate cornerLook;
    SceneNode* linearParent = graph.CreateNode("linearRailPool");
    SceneNode* angleParent = graph.CreateNode("AngleRailPool");
    // The lambda keeps the rig's address, so the rig must stay where it was built.
    RailPool linearRailPool{
        [this](SceneNode* parent) { return LinearRail::Make(graph, tweens, straightLook, parent); },
        linearParent};
    RailPool angleRailPool{
        [this](SceneNode* parent) { return BizarreRail::Make(graph, tweens, cornerLook, parent); },
        angleParent};
    MonoRailFabric fabric{linearRailPool, angleRailPool};
};

// Records what the registry writes to the field save data.
class FakeSaveFieldController final : public ISaveFieldController {
  public:
    void AddPending(GridCell*) override {}
    void RemovePending(GridCell*) override {}
    void AddFakeRail(const FakeRail&) override {}
    void RemoveFakeRail(const FakeRail&) override {}
    void AddBorder(GridCell*) override {}
    void RemoveBorder(GridCell*) override {}
    // Keeps just the index, in call order with repeats, so later changes to the piece leave the
    // record alone.
    void AddRail(const IRailData& railData) override { added.push_back(railData.Index()); }
    void RemoveRail(const IRailData& railData) override { removed.push_back(railData.Index()); }
    void ChangeBorder(GridCell*) override {}
    const FieldSaveDataPtr& SaveFieldData() const override { return data; }
    void SetSaveFieldData(FieldSaveDataPtr newData) override { data = std::move(newData); }
    void LoadData() override {}
    void SaveData() override {}

    std::vector<Int2> added;
    std::vector<Int2> removed;
    FieldSaveDataPtr data;
};

// Cells one world unit apart, index x along world x and index y along world z.
class UnitPositionHelper final : public IFieldPositionCellHelper {
  public:
    void SetGridData(const GridData&) override {}
    const GridCellPtr& GetcellByPose(const Vec3&) const override { return none; }
    // Drops the height and does not round: (1.7, 0.4, -0.2) gives (1.7, -0.2).
    Vec2 PositionToCellIndex(const Vec3& pose) const override { return Vec2(pose.x, pose.z); }
    Vec3 IndexToPosition(Int2 index) const override {
        return Vec3(static_cast<float>(index.x), 0.0f, static_cast<float>(index.y));
    }

    // GetcellByPose returns a reference, so its answer has to outlive the call.
    GridCellPtr none;
};

}  // namespace rr::test
