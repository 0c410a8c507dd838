#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/SlottedMesh.h"
#include "platform/Vec.h"

namespace rr {

// Builds meshes in code from simple solids, each solid's triangles in a chosen material slot.
// Triangles wind so that (b - a) x (c - a) points out of the solid, like the generated surfaces.
// Solids are unit sized round the origin and placed by a transform.
class MeshBuilder {
  public:
    // The faces of a box, by the axis each one faces along, to leave out faces that never show
    // (the underside of what lies on the ground, the ends that butt against the next piece).
    enum BoxFace : std::uint8_t {
        kPlusZ = 1,
        kMinusZ = 2,
        kPlusX = 4,
        kMinusX = 8,
        kPlusY = 16,
        kMinusY = 32,
        kAllFaces = 63,
        kNoBottom = kAllFaces & ~kMinusY,
    };

    // An axis-aligned box from -0.5 to 0.5 on each axis, flat-shaded, with the faces given.
    void AddBox(std::uint32_t slot, const glm::mat4& transform = glm::mat4(1.0f),
                std::uint8_t faces = kAllFaces);
    // A curved bar with no underside: the part of a flat ring between radii inner and outer
    // round centre, from angle0 to angle1 (radians about y, 0 along +x, pi/2 along +z), raised
    // from bottom to top, in segments straight pieces; capped at both ends if asked.
    struct ArcBar {
        Vec3 centre{0.0f};
        float inner = 0.0f;
        float outer = 1.0f;
        float bottom = 0.0f;
        float top = 0.1f;
        float angle0 = 0.0f;
        float angle1 = 1.5707963f;
        std::uint32_t segments = 4;
        bool capped = false;
    };
    void AddArcBar(std::uint32_t slot, const ArcBar& bar);
    // A slab whose outline seen from above is a rectangle with rounded corners: from -halfWidth
    // to halfWidth in x and from rear to front in z, each corner a quarter circle of radius
    // about a centre that far inside both sides, in cornerSegments straight pieces. The side is
    // one smooth strip round the outline; the top is capped, the bottom only if asked.
    struct RoundedSlab {
        float halfWidth = 0.5f;
        float rear = -0.5f;
        float front = 0.5f;
        float radius = 0.1f;
        float bottom = 0.0f;
        float top = 0.1f;
        std::uint32_t cornerSegments = 4;
        // A slab under a wider one, or sunk into it, shows neither cap.
        bool topCap = true;
        bool bottomCap = true;
    };
    void AddRoundedSlab(std::uint32_t slot, const RoundedSlab& slab);
    // The ends of a cylinder, to leave out one that never shows (the underside of one that
    // stands upright, an end inside another part).
    enum CylinderCap : std::uint8_t {
        kTopCap = 1,
        kBottomCap = 2,
        kBothCaps = 3,
        kNoCaps = 0,
    };
    // A cylinder of radius 0.5 along y from -0.5 to 0.5, with the caps given; smooth sides.
    void AddCylinder(std::uint32_t slot, std::uint32_t segments,
                     const glm::mat4& transform = glm::mat4(1.0f), std::uint8_t caps = kBothCaps);
    // A cone of base radius 0.5 at y = -0.5 with its tip at y = 0.5, with a base cap if asked
    // (an upright cone seen from above never shows its base).
    void AddCone(std::uint32_t slot, std::uint32_t segments,
                 const glm::mat4& transform = glm::mat4(1.0f), bool base = true);
    // A sphere of radius 0.5 made of latitude rings.
    void AddSphere(std::uint32_t slot, std::uint32_t rings, std::uint32_t segments,
                   const glm::mat4& transform = glm::mat4(1.0f));
    // A square from -0.5 to 0.5 in x and z at y = 0, facing up.
    void AddQuad(std::uint32_t slot, const glm::mat4& transform = glm::mat4(1.0f));

    // Leaves out of what Build returns the triangles that face down so steeply that no view
    // from above, at least lowestView degrees above the horizon, sees their front: those whose
    // normal lies more than 90 - lowestView degrees below the horizon. Only for looks that
    // turn about the vertical alone; kept until changed.
    void LeaveOutFacingDown(float lowestViewDegrees) { lowestView_ = lowestViewDegrees; }

    // The mesh so far with its triangles ordered by slot. The builder can be reused after.
    SlottedMesh Build();

  private:
    struct Triangle {
        std::uint32_t slot;
        std::uint32_t a, b, c;
    };

    std::uint32_t AddVertex(const glm::mat4& transform, const Vec3& position, const Vec3& normal);
    // Whether a triangle faces down more steeply than LeaveOutFacingDown allows.
    bool NeverSeen(const Triangle& t, const std::vector<Vec3>& positions) const;
    void AddTriangle(std::uint32_t slot, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat four-sided face in the order given (counter-clockwise seen from outside).
    void AddFace(std::uint32_t slot, const glm::mat4& transform, const Vec3& p0, const Vec3& p1,
                 const Vec3& p2, const Vec3& p3);
    // A flat four-sided face in place, wound to face along outward whatever the corners' order.
    void AddOutwardFace(std::uint32_t slot, const Vec3& outward, const Vec3& p0, const Vec3& p1,
                        const Vec3& p2, const Vec3& p3);

    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Triangle> triangles_;
    // Below -90 degrees every triangle is kept.
    float lowestView_ = -180.0f;
};

}  // namespace rr
