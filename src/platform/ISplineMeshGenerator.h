#pragma once

#include <span>

#include "platform/SurfaceMesh.h"
#include "platform/Vec.h"

namespace rr {

// Builds a filled surface bounded by a smooth closed curve through a ring of
// control points that lies in the x-z plane.
class ISplineMeshGenerator {
  public:
    virtual ~ISplineMeshGenerator() = default;
    // Takes the ring (world coordinates, in order, either winding; the last point
    // joins the first) as the new control points and rebuilds the mesh before
    // returning. A ring of fewer than three distinct points gives an empty mesh.
    virtual void SetPointsAndRebuild(std::span<const Vec3> points) = 0;
    // The control points of the last build.
    virtual std::span<const Vec3> Points() const = 0;
    virtual const SurfaceMesh& Mesh() const = 0;
};

}  // namespace rr
