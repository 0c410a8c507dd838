#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Vec.h"

namespace rr {

// Fills a closed outline in the x-z plane with triangles by ear clipping. It
// accepts either winding, skips duplicate and collinear vertices, and always
// terminates: when a full turn round the outline finds no proper ear (an outline
// that crosses or touches itself), it clips the next convex vertex anyway, so the
// work stays bounded by the square of the vertex count.
class EarClipper {
  public:
    // Appends the triangles as index triples into the outline, each with its normal
    // pointing to +y. Returns false when the fallback had to clip an improper ear.
    bool Triangulate(std::span<const Vec3> outline, std::vector<std::uint32_t>& indices);

  private:
    double Cross(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    bool SamePlace(std::uint32_t a, std::uint32_t b) const;
    bool IsEar(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    bool Convex(std::uint32_t v) const;
    // Lists v among the vertices that may block an ear when it is no longer convex.
    void Recheck(std::uint32_t v);
    // Sorts the blockers of the outline as it stands into a uniform grid.
    void BuildBlockerGrid(std::uint32_t start, double maxX, double maxZ);
    // Whether p is a live blocker inside the triangle; retires it once convex.
    bool Blocks(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t p);
    std::int32_t CellX(double x) const;
    std::int32_t CellZ(double z) const;
    bool Inside(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t p) const;
    void Unlink(std::uint32_t v);
    // Drops vertices that add no area; returns how many went.
    std::uint32_t RemoveDegenerate(std::uint32_t& start);
    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c,
              std::vector<std::uint32_t>& indices);

    std::vector<double> x_;
    std::vector<double> z_;
    std::vector<std::uint32_t> prev_;
    std::vector<std::uint32_t> next_;
    std::vector<std::uint8_t> removed_;
    std::vector<std::uint8_t> listed_;
    // The vertices that are not strictly convex (only they can lie inside an ear),
    // bucketed by grid cell so an ear looks only at those near it; the ones that
    // turn reflex later are in lateBlockers_.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellBlockers_;
    std::vector<std::uint32_t> lateBlockers_;
    std::int32_t gridSize_ = 1;
    double gridMinX_ = 0.0;
    double gridMinZ_ = 0.0;
    double gridCell_ = 1.0;
    std::uint32_t remaining_ = 0;
    double epsilon_ = 0.0;
};

}  // namespace rr
