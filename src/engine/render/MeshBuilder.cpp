/*
 * Builds solids by appending vertices and slot-tagged triangles to shared arrays, which stay in
 * the order added until the mesh is taken out. Each solid method works out its corners and hands
 * them to AddVertex, which places them and returns the index that AddTriangle then records. Flat
 * faces go through AddFace, which gives each one four vertices of its own, while round shapes
 * write their smooth normals directly. Build moves the arrays into the result, orders the indices
 * by slot, drops faces that NeverSeen rejects and leaves the builder empty for the next mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace rr {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Angle 0 lies along +z and a quarter turn along +x, so with rising angles centre, then this
// point, then the next winds upward. AddArcBar and AddRoundedSlab measure from +x towards +z
// instead, which is why their windings run the other way.
Vec3 Ring(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

}  // namespace

std::uint32_t MeshBuilder::AddVertex(const glm::mat4& transform, const Vec3& position,
                                     const Vec3& normal) {
    // The inverse transpose keeps normals square to their surface under uneven scaling: scaling x
    // by 2 turns the direction (1, 1, 0) into (0.5, 1, 0) before normalizing. The transform's 3x3
    // part must therefore be invertible.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    positions_.push_back(Vec3(transform * glm::vec4(position, 1.0f)));
    Vec3 n = normalMatrix * normal;
    const float length = glm::length(n);
    // A length of zero or NaN fails this test and gets a plain up vector, so no division by zero
    // takes place.
    normals_.push_back(length > 0.0f ? n / length : Vec3(0.0f, 1.0f, 0.0f));
    // Positions and normals are pushed in pairs, so this one index serves both arrays.
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t slot, std::uint32_t a, std::uint32_t b,
                              std::uint32_t c) {
    triangles_.push_back({slot, a, b, c});
}

// The corners must lie in one plane, as the normal comes from the first three alone, before the
// transform. A mirroring transform would reverse the winding while the normals still pointed
// outward, so only transforms that keep handedness suit the solids here.
void MeshBuilder::AddFace(std::uint32_t slot, const glm::mat4& transform, const Vec3& p0,
                          const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    const Vec3 normal = glm::normalize(glm::cross(p1 - p0, p2 - p0));
    const std::uint32_t a = AddVertex(transform, p0, normal);
    const std::uint32_t b = AddVertex(transform, p1, normal);
    const std::uint32_t c = AddVertex(transform, p2, normal);
    const std::uint32_t d = AddVertex(transform, p3, normal);
    // Both triangles share the diagonal from p0 to p2 and keep the corners' turning sense.
    AddTriangle(slot, a, b, c);
    AddTriangle(slot, a, c, d);
}

// Each bit of faces adds one face, so a whole box has 24 vertices and 12 triangles and a mask of 0
// adds nothing. Corners are not shared between faces, which keeps the edges hard.
void MeshBuilder::AddBox(std::uint32_t slot, const glm::mat4& transform, std::uint8_t faces) {
    const float h = 0.5f;
    // Each face lists its corners counter-clockwise as seen from outside.
    if ((faces & kPlusZ) != 0)
        AddFace(slot, transform, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
    if ((faces & kMinusZ) != 0)
        AddFace(slot, transform, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});
    if ((faces & kPlusX) != 0)
        AddFace(slot, transform, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});
    if ((faces & kMinusX) != 0)
        AddFace(slot, transform, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
    if ((faces & kPlusY) != 0)
        AddFace(slot, transform, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});
    if ((faces & kMinusY) != 0)
        AddFace(slot, transform, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
}

void MeshBuilder::AddOutwardFace(std::uint32_t slot, const Vec3& outward, const Vec3& p0,
                                 const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    // Only the sign counts, so outward need be neither of unit length nor exactly square to the
    // face. Reversing the corners flips the winding, and AddFace derives the normal from the new
    // order, so the two stay in agreement.
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) >= 0.0f)
        AddFace(slot, glm::mat4(1.0f), p0, p1, p2, p3);
    else
        AddFace(slot, glm::mat4(1.0f), p3, p2, p1, p0);
}

void MeshBuilder::AddArcBar(std::uint32_t slot, const ArcBar& bar) {
    // At least one segment, since angleOf divides by the count.
    const std::uint32_t segments = std::max<std::uint32_t>(bar.segments, 1);
    const auto at = [&](float angle, float radius, float y) {
        return bar.centre + Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
    };
    // Neighbouring pieces evaluate the same expression for their common edge, so their corners
    // meet exactly. From 0 to pi/2 in 4 segments, edge 1 lies at about 0.393.
    const auto angleOf = [&](std::uint32_t i) {
        return bar.angle0 +
               (bar.angle1 - bar.angle0) * static_cast<float>(i) / static_cast<float>(segments);
    };
    for (std::uint32_t i = 0; i < segments; ++i) {
        const float a0 = angleOf(i);
        const float a1 = angleOf(i + 1);
        // Each piece is flat, and the direction at its middle angle is square to its chord, so it
        // serves as outward for the outer wall and, negated, for the inner one.
        const float mid = 0.5f * (a0 + a1);
        const Vec3 out(std::cos(mid), 0.0f, std::sin(mid));
        AddOutwardFace(slot, {0.0f, 1.0f, 0.0f}, at(a0, bar.inner, bar.top),
                       at(a0, bar.outer, bar.top), at(a1, bar.outer, bar.top),
                       at(a1, bar.inner, bar.top));
        AddOutwardFace(slot, out, at(a0, bar.outer, bar.bottom), at(a1, bar.outer, bar.bottom),
                       at(a1, bar.outer, bar.top), at(a0, bar.outer, bar.top));
        AddOutwardFace(slot, -out, at(a0, bar.inner, bar.bottom), at(a1, bar.inner, bar.bottom),
                       at(a1, bar.inner, bar.top), at(a0, bar.inner, bar.top));
    }
    if (!bar.capped)
        return;
    // An end faces away from the bar, along the tangent at its angle.
    const float turn = bar.angle1 >= bar.angle0 ? 1.0f : -1.0f;
    // With angles rising from 0, the first end's tangent is +z times -1, pointing back from the
    // bar, and the last end's points onward. When angle1 is below angle0, turn swaps both signs.
    for (const float angle : {bar.angle0, bar.angle1}) {
        const float away = angle == bar.angle0 ? -turn : turn;
        const Vec3 tangent = Vec3(-std::sin(angle), 0.0f, std::cos(angle)) * away;
        AddOutwardFace(slot, tangent, at(angle, bar.inner, bar.bottom),
                       at(angle, bar.outer, bar.bottom), at(angle, bar.outer, bar.top),
                       at(angle, bar.inner, bar.top));
    }
}

void MeshBuilder::AddRoundedSlab(std::uint32_t slot, const RoundedSlab& slab) {
    const std::uint32_t segments = std::max<std::uint32_t>(slab.cornerSegments, 1);
    // The radius can't exceed half of either side, or opposite corners would cross: with halfWidth
    // 0.5, a depth of 1 and a radius of 2, r becomes 0.5 and the outline a circle. A negative
    // radius becomes 0, giving square corners.
    const float r =
        std::max(0.0f, std::min({slab.radius, slab.halfWidth, 0.5f * (slab.front - slab.rear)}));
    const float x = slab.halfWidth - r;
    // The corners' centres counter-clockwise seen from above; corner c's quarter turns from c
    // quarters to c + 1 (0 along +x, a quarter along +z).
    const std::array<Vec3, 4> centres{{{x, 0.0f, slab.front - r},
                                       {-x, 0.0f, slab.front - r},
                                       {-x, 0.0f, slab.rear + r},
                                       {x, 0.0f, slab.rear + r}}};
    const float quarter = kTwoPi / 4.0f;
    // Room for four corners of 17 points, the most that perCorner below allows. Raising its limit
    // of 16 segments means enlarging both arrays.
    std::array<Vec3, 4 * 17> outline{};
    std::array<Vec3, 4 * 17> outward{};
    // At least 2, which keeps the division by perCorner - 1 valid. The default 4 segments give 5
    // points a corner, 20 in all.
    const std::uint32_t perCorner = std::min<std::uint32_t>(segments, 16) + 1;
    // A corner's end and the next one's start are one point where the side between them has no
    // length; it is kept once, so that no strip or cap leaves a sliver there.
    std::uint32_t count = 0;
    for (std::uint32_t c = 0; c < 4; ++c) {
        for (std::uint32_t i = 0; i < perCorner; ++i) {
            const float a = quarter * (static_cast<float>(c) +
                                       static_cast<float>(i) / static_cast<float>(perCorner - 1));
            const Vec3 out(std::cos(a), 0.0f, std::sin(a));
            const Vec3 point = centres[c] + out * r;
            // With r at 0 a whole corner collapses to its first point, leaving four points, each
            // with the normal of its corner's starting angle.
            if (count > 0 && glm::length(point - outline[count - 1]) < 1e-5f)
                continue;
            outward[count] = out;
            outline[count] = point;
            ++count;
        }
    }
    // The loop compares only with the point before, so the closing pair, last against first, is
    // checked here.
    if (count > 1 && glm::length(outline[count - 1] - outline[0]) < 1e-5f)
        --count;
    const glm::mat4 one(1.0f);
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const Vec3 top(0.0f, slab.top, 0.0f);
    const Vec3 bottom(0.0f, slab.bottom, 0.0f);
    // The side: one strip of smooth quads. The straight sides' normals are those of the
    // corners' ends they join, so no vertex needs doubling.
    const std::uint32_t firstSide = static_cast<std::uint32_t>(positions_.size());
    // Vertices alternate bottom and top: outline point i has its bottom at firstSide + 2 * i and
    // its top one further.
    for (std::uint32_t i = 0; i < count; ++i) {
        AddVertex(one, outline[i] + bottom, outward[i]);
        AddVertex(one, outline[i] + top, outward[i]);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // The wrap joins the last point to the first and closes the strip.
        const std::uint32_t j = (i + 1) % count;
        const std::uint32_t b0 = firstSide + 2 * i;
        const std::uint32_t b1 = firstSide + 2 * j;
        AddTriangle(slot, b0, b1 + 1, b1);
        AddTriangle(slot, b0, b0 + 1, b1 + 1);
    }
    // The caps: fans over the convex outline.
    const auto cap = [&](const Vec3& height, const Vec3& normal, bool facingUp) {
        // The caps get vertices of their own, since the side's hold horizontal normals and sharing
        // them would round off the rim's shading.
        const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
        for (std::uint32_t i = 0; i < count; ++i)
            AddVertex(one, outline[i] + height, normal);
        // A fan over count points makes count - 2 triangles, 18 for 20 points. The outline runs
        // from +x to +z, whose cross product points down, so the upward cap swaps its last two
        // corners.
        for (std::uint32_t i = 1; i + 1 < count; ++i) {
            if (facingUp)
                AddTriangle(slot, first, first + i + 1, first + i);
            else
                AddTriangle(slot, first, first + i, first + i + 1);
        }
    };
    if (slab.topCap)
        cap(top, up, true);
    if (slab.bottomCap)
        cap(bottom, -up, false);
}

void MeshBuilder::AddCylinder(std::uint32_t slot, std::uint32_t segments,
                              const glm::mat4& transform, std::uint8_t caps) {
    // Fewer than three sides would enclose no volume.
    segments = std::max<std::uint32_t>(segments, 3);
    const float r = 0.5f;
    for (std::uint32_t i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // On a ring of radius 1 the point itself is the unit outward normal. Adjacent segments
        // duplicate the vertices on their common edge but give them matching normals, so the side
        // still shades smoothly.
        const Vec3 n0 = Ring(a0, 1.0f, 0.0f);
        const Vec3 n1 = Ring(a1, 1.0f, 0.0f);
        const std::uint32_t b0 = AddVertex(transform, Ring(a0, r, -0.5f), n0);
        const std::uint32_t b1 = AddVertex(transform, Ring(a1, r, -0.5f), n1);
        const std::uint32_t t1 = AddVertex(transform, Ring(a1, r, 0.5f), n1);
        const std::uint32_t t0 = AddVertex(transform, Ring(a0, r, 0.5f), n0);
        AddTriangle(slot, b0, b1, t1);
        AddTriangle(slot, b0, t1, t0);
    }
    if ((caps & kTopCap) != 0) {
        const std::uint32_t top = AddVertex(transform, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f});
        for (std::uint32_t i = 0; i < segments; ++i) {
            const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const std::uint32_t t0 = AddVertex(transform, Ring(a0, r, 0.5f), {0.0f, 1.0f, 0.0f});
            const std::uint32_t t1 = AddVertex(transform, Ring(a1, r, 0.5f), {0.0f, 1.0f, 0.0f});
            AddTriangle(slot, top, t0, t1);
        }
    }
    if ((caps & kBottomCap) != 0) {
        const std::uint32_t bottom = AddVertex(transform, {0.0f, -0.5f, 0.0f}, {0.0f, -1.0f, 0.0f});
        for (std::uint32_t i = 0; i < segments; ++i) {
            const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const std::uint32_t d0 = AddVertex(transform, Ring(a0, r, -0.5f), {0.0f, -1.0f, 0.0f});
            const std::uint32_t d1 = AddVertex(transform, Ring(a1, r, -0.5f), {0.0f, -1.0f, 0.0f});
            // The rim runs backwards compared with the top cap, so that the triangle faces down.
            AddTriangle(slot, bottom, d1, d0);
        }
    }
}

void MeshBuilder::AddCone(std::uint32_t slot, std::uint32_t segments, const glm::mat4& transform,
                          bool base) {
    segments = std::max<std::uint32_t>(segments, 3);
    const float r = 0.5f;
    // The side normal leans up by the cone's slope: rise 1 over run 0.5.
    const float up = r / std::sqrt(1.0f + r * r);
    const float out = 1.0f / std::sqrt(1.0f + r * r);
    // Without a base the 0 is only a filler: the loop skips the base triangles before reading it.
    const std::uint32_t bottom =
        base ? AddVertex(transform, {0.0f, -0.5f, 0.0f}, {0.0f, -1.0f, 0.0f}) : 0;
    for (std::uint32_t i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float am = 0.5f * (a0 + a1);
        const std::uint32_t b0 =
            AddVertex(transform, Ring(a0, r, -0.5f), Ring(a0, out, 0.0f) + Vec3(0, up, 0));
        const std::uint32_t b1 =
            AddVertex(transform, Ring(a1, r, -0.5f), Ring(a1, out, 0.0f) + Vec3(0, up, 0));
        // The tip is repeated for each segment with the normal of the segment's middle angle,
        // because one shared vertex could not lean towards every side.
        const std::uint32_t tip =
            AddVertex(transform, {0.0f, 0.5f, 0.0f}, Ring(am, out, 0.0f) + Vec3(0, up, 0));
        AddTriangle(slot, b0, b1, tip);
        if (!base)
            continue;
        const std::uint32_t d0 = AddVertex(transform, Ring(a0, r, -0.5f), {0.0f, -1.0f, 0.0f});
        const std::uint32_t d1 = AddVertex(transform, Ring(a1, r, -0.5f), {0.0f, -1.0f, 0.0f});
        AddTriangle(slot, bottom, d1, d0);
    }
}

void MeshBuilder::AddSphere(std::uint32_t slot, std::uint32_t rings, std::uint32_t segments,
                            const glm::mat4& transform) {
    // With a single ring there would be only the two poles and no surface between them.
    rings = std::max<std::uint32_t>(rings, 2);
    segments = std::max<std::uint32_t>(segments, 3);
    const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
    for (std::uint32_t ring = 0; ring <= rings; ++ring) {
        const float polar = 3.14159265359f * static_cast<float>(ring) / static_cast<float>(rings);
        // The last column repeats the first one's place, so a row has segments + 1 vertices and no
        // cell has to wrap round. With 8 rings and 12 segments that makes 9 * 13 = 117 vertices.
        for (std::uint32_t i = 0; i <= segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 n = Ring(a, std::sin(polar), std::cos(polar));
            AddVertex(transform, n * 0.5f, n);
        }
    }
    const std::uint32_t stride = segments + 1;
    for (std::uint32_t ring = 0; ring < rings; ++ring) {
        for (std::uint32_t i = 0; i < segments; ++i) {
            const std::uint32_t p00 = first + ring * stride + i;
            const std::uint32_t p01 = p00 + 1;
            const std::uint32_t p10 = p00 + stride;
            const std::uint32_t p11 = p10 + 1;
            // At a pole a whole row shares one position, so one of a cell's two triangles has no
            // area. The first row drops the one with two corners on the top pole, the last row the
            // one with two on the bottom pole.
            if (ring != 0)
                AddTriangle(slot, p00, p11, p01);
            if (ring != rings - 1)
                AddTriangle(slot, p00, p10, p11);
        }
    }
}

void MeshBuilder::AddQuad(std::uint32_t slot, const glm::mat4& transform) {
    const float h = 0.5f;
    // The winding faces up, so the square has a front on that side only.
    AddFace(slot, transform, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}, {-h, 0.0f, -h});
}

bool MeshBuilder::NeverSeen(const Triangle& t, const std::vector<Vec3>& positions) const {
    // This exit is needed for the default of -180: its cosine is -1, so the test below would drop
    // nearly every triangle.
    if (lowestView_ <= -90.0f)
        return false;
    // Takes the direction from the winding of the placed corners, not from the stored normals,
    // which may be smoothed.
    const Vec3 facing =
        glm::cross(positions[t.b] - positions[t.a], positions[t.c] - positions[t.a]);
    const float length = glm::length(facing);
    // A view at elevation e sees a face whose normal lies above e - 90 degrees.
    return length > 0.0f && facing.y / length < -std::cos(lowestView_ * 3.14159265359f / 180.0f);
}

SlottedMesh MeshBuilder::Build() {
    SlottedMesh result;
    result.mesh.positions = std::move(positions_);
    result.mesh.normals = std::move(normals_);
    std::uint32_t slotCount = 0;
    // One past the highest slot used, or 0 with no triangles. A slot number skipped in between
    // still gets a range, so a slot's number remains its place in the list.
    for (const Triangle& t : triangles_)
        slotCount = std::max(slotCount, t.slot + 1);
    result.slots.resize(slotCount);
    // An upper bound, as some triangles may be left out below.
    result.mesh.indices.reserve(triangles_.size() * 3);
    // Slot by slot, each slot's triangles in the order they were added.
    for (std::uint32_t slot = 0; slot < slotCount; ++slot) {
        SlotRange& range = result.slots[slot];
        // Ranges follow one another without gaps: triangles added in slots 0, 1, 0 give slot 0
        // indices 0 to 5 and slot 1 indices 6 to 8.
        range.firstIndex = static_cast<std::uint32_t>(result.mesh.indices.size());
        for (const Triangle& t : triangles_) {
            // Positions were moved into the result above, so the test reads them there. A dropped
            // triangle's vertices stay in the mesh, which keeps the other indices valid.
            if (t.slot != slot || NeverSeen(t, result.mesh.positions))
                continue;
            result.mesh.indices.push_back(t.a);
            result.mesh.indices.push_back(t.b);
            result.mesh.indices.push_back(t.c);
            range.indexCount += 3;
        }
    }
    // A moved-from vector has unspecified contents, so clearing is what makes the next mesh's
    // indices start at 0. The lowest view setting carries over.
    positions_.clear();
    normals_.clear();
    triangles_.clear();
    return result;
}

}  // namespace rr
