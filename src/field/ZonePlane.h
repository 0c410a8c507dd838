#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/IZonePlane.h"
#include "platform/Int2.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"

namespace rr {

class IFieldModifier;
class ILog;
class IRailManager;
class ISplineMeshGenerator;
class MeshLook;

// Builds the territory surface from a ring of points just inside the rail loop,
// one per rail, and has the spline mesh generator rebuild the mesh at once. The
// node that draws it carries meshRenderer and a MeshHolder sharing the
// generator's mesh. The inside is handed over as one rectangle per run of territory
// cells in a row and every piece of the curve gets the territory cell its rail faces as
// an anchor, so a rebuild costs time in proportion to the loop, not to its square.
class ZonePlane final : public IZonePlane {
  public:
    // computer, meshRenderer (may be null) and height are designer-set.
    ZonePlane(ISplineMeshGenerator& computer, MeshLook* meshRenderer, float height, ILog& log);

    // Rebuilds the surface after every loop change.
    void Init(IFieldModifier& fieldModifier, IRailManager& railManager);

    void GeneratePlane(IRailData* startRail) override;
    void GeneratePlane() override;
    void SetMaterial(const std::string& material) override;
    void Prepare(std::int32_t sizeX, std::int32_t sizeY) override;

    // The lift of the surface above the rails.
    float height;

  private:
    ISplineMeshGenerator& computer_;
    MeshLook* meshRenderer_;
    IRailManager* railManager_ = nullptr;
    ILog& log_;
    // The inside of the loop, as runs of cells between rails, and the anchors and
    // rectangles made from it.
    void FillInside(float surfaceHeight);
    // Puts (row, column) pairs in order.
    void SortByRow(std::vector<Int2>& entries);
    Vec3 CellPoint(float x, float y, float surfaceHeight) const;

    struct Run {
        std::int32_t y;
        std::int32_t first;
        std::int32_t last;
    };

    // Reused for every build.
    std::vector<Vec3> points_;
    std::vector<Vec3> anchors_;
    std::vector<Vec3> fill_;
    std::vector<Int2> cells_;
    std::vector<Vec3> borders_;
    std::vector<Vec3> centres_;
    std::vector<std::uint8_t> corners_;
    // (row, column) of every vertical link of the loop, by its lower cell, and of every rail.
    std::vector<Int2> crossings_;
    std::vector<Int2> rails_;
    std::vector<Run> runs_;
    std::vector<Int2> sorted_;
    std::vector<std::size_t> rowStart_;
    // A rail's centre and the world steps of one cell along x and y of the grid.
    Int2 originCell_{0, 0};
    Vec3 origin_{0.0f};
    Vec3 stepX_{1.0f, 0.0f, 0.0f};
    Vec3 stepY_{0.0f, 0.0f, 1.0f};
    Subscription fieldUpdate_;
};

}  // namespace rr
