#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/EarClipper.h"
#include "platform/ISplineMeshGenerator.h"

namespace rr {

// How finely the curve follows the ring.
struct SplineMeshSettings {
    // Curve pieces between two control points where the ring bends; a straight
    // run is one piece, since the curve is the straight line there.
    std::int32_t segmentsPerPoint = 4;
    // 0.5 is the centripetal curve, which neither loops nor cusps between points.
    float alpha = 0.5f;
};

// Runs a closed Catmull-Rom curve through the ring and fills it by ear clipping.
// The mesh's positions are the curve's outline in ring order, so nothing inside
// the outline is added. All buffers are reused, so a rebuild allocates nothing
// once the ring has been as long before.
class SplineMeshGenerator final : public ISplineMeshGenerator {
  public:
    explicit SplineMeshGenerator(SplineMeshSettings settings = {});

    void SetPointsAndRebuild(std::span<const Vec3> points) override;
    void SetPointsAnchorsAndRebuild(std::span<const Vec3> points, std::span<const Vec3> anchors,
                                    std::span<const Vec3> fill) override;
    void Reserve(std::size_t points, std::size_t fillRectangles) override;
    std::span<const Vec3> Points() const override { return points_; }
    const MeshDataPtr& Mesh() const override { return mesh_; }
    std::uint64_t Revision() const override { return revision_; }

    // False when the last outline crossed or touched itself and some triangles
    // were clipped without being proper ears.
    bool LastBuildClean() const { return clean_; }

  private:
    void CollectRing();
    bool Straight(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3) const;
    void AppendSegment(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3);
    // Appends p1 and the curve's inner samples between p1 and p2 to out.
    void SampleSegment(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                       std::vector<Vec3>& out) const;
    // SampleSegment into samples_, from a table of the shapes met before.
    void SampleCached(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3);
    // Appends the triangle with its normal turned up; one without area is left out.
    void AppendTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    void DropRepeatedVertices();

    SplineMeshSettings settings_;
    std::vector<Vec3> points_;
    std::vector<Vec3> ring_;
    std::vector<Vec3> samples_;
    std::vector<Vec3> cacheSamples_;
    static constexpr std::size_t kCachedSamples = 15;
    struct CachedPiece {
        bool used = false;
        std::uint8_t count = 0;
        std::array<std::int32_t, 9> key{};
        std::array<Vec3, kCachedSamples> samples{};
    };
    std::array<CachedPiece, 256> cache_{};
    MeshDataPtr mesh_;
    std::uint64_t revision_ = 0;
    EarClipper clipper_;
    bool clean_ = true;
};

}  // namespace rr
