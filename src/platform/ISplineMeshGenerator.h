#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/MeshData.h"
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
    // The same curve through the same ring, but filled piece by piece, so that a rebuild
    // costs time in proportion to the ring and the inside rather than to the square of the
    // ring: the curve between points i and i + 1 is fanned from anchors[i] (a point inside
    // the surface that sees that piece, or the point itself where there is none), and the
    // inside is covered by the rectangles of `fill`, four corners each, in order round it.
    // The pieces may overlap; the mesh's positions are then no longer the outline.
    virtual void SetPointsAnchorsAndRebuild(std::span<const Vec3> points,
                                            std::span<const Vec3> anchors,
                                            std::span<const Vec3> fill) {
        (void)anchors;
        (void)fill;
        SetPointsAndRebuild(points);
    }
    // Makes room for a ring of this many points and this many rectangles of fill, so that
    // building one does not reach the heap.
    virtual void Reserve(std::size_t points, std::size_t fillRectangles) {
        (void)points;
        (void)fillRectangles;
    }
    // The control points of the last build.
    virtual std::span<const Vec3> Points() const = 0;
    // The surface: world positions, normals all up, and triangles whose normal
    // (b - a) x (c - a) points up. It is the same object across rebuilds, so a
    // MeshHolder can share it and always draw the latest surface.
    virtual const MeshDataPtr& Mesh() const = 0;
    // Grows by one on every rebuild, so a renderer knows when to upload the mesh again.
    virtual std::uint64_t Revision() const = 0;
};

}  // namespace rr
