#include "engine/render/StillLookGrid.h"

#include <limits>

#include <glm/geometric.hpp>

namespace rr {

bool StillLookGrid::Place(SceneNode& node, MeshLook& look, const Vec3& low, const Vec3& high) {
    const glm::mat4& model = node.LocalToWorld();
    const Vec3 centre(model * glm::vec4((low + high) * 0.5f, 1.0f));
    // The sphere the renderer tests each object by: the box's half diagonal, scaled by the
    // model's longest axis.
    const Vec3 x(model[0]), y(model[1]), z(model[2]);
    const float radius = glm::length(high - low) * 0.5f *
                         std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
    if (!(radius <= kSide) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !std::isfinite(centre.z))
        return false;
    placed_.push_back({{&node, &look}, centre, radius, 0});
    return true;
}

void StillLookGrid::Sort() {
    squares_.clear();
    sorted_.clear();
    if (placed_.empty())
        return;
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const Placed& p : placed_) {
        minX = std::min(minX, p.centre.x);
        maxX = std::max(maxX, p.centre.x);
        minZ = std::min(minZ, p.centre.z);
        maxZ = std::max(maxZ, p.centre.z);
    }
    // A field wider than the squares allow takes larger ones; one too wide to measure, one.
    const float side =
        std::max(kSide, std::max(maxX - minX, maxZ - minZ) / static_cast<float>(kAcross - 1));
    const bool measured = std::isfinite(side);
    const auto along = [&](float offset) {
        return measured ? std::min(static_cast<std::uint32_t>(offset / side), kAcross - 1) : 0u;
    };
    const std::uint32_t columns = along(maxX - minX) + 1;
    const std::uint32_t count = columns * (along(maxZ - minZ) + 1);
    starts_.assign(static_cast<std::size_t>(count) + 1, 0);
    for (Placed& p : placed_) {
        p.square = along(p.centre.z - minZ) * columns + along(p.centre.x - minX);
        ++starts_[p.square + 1];
    }
    squareAt_.assign(count, 0);
    for (std::uint32_t s = 0; s < count; ++s) {
        const std::uint32_t looks = starts_[s + 1];
        starts_[s + 1] += starts_[s];
        if (looks == 0)
            continue;
        squareAt_[s] = static_cast<std::uint32_t>(squares_.size());
        squares_.push_back({starts_[s], looks, Vec3(std::numeric_limits<float>::max()),
                            Vec3(std::numeric_limits<float>::lowest())});
    }
    // Each square keeps its looks in the order they came.
    sorted_.resize(placed_.size());
    for (const Placed& p : placed_) {
        sorted_[starts_[p.square]++] = p.entry;
        Square& square = squares_[squareAt_[p.square]];
        // Widened a little, so that rounding never makes a box look outside where the
        // renderer's own test of the sphere finds it inside.
        const float reach = p.radius * 1.001f + 1e-3f;
        square.low = glm::min(square.low, p.centre - Vec3(reach));
        square.high = glm::max(square.high, p.centre + Vec3(reach));
    }
}

bool StillLookGrid::Outside(const Square& square, const glm::vec4 (&planes)[6]) {
    for (const glm::vec4& plane : planes) {
        // The box's corner furthest along the plane's normal.
        const Vec3 corner(plane.x > 0.0f ? square.high.x : square.low.x,
                          plane.y > 0.0f ? square.high.y : square.low.y,
                          plane.z > 0.0f ? square.high.z : square.low.z);
        if (glm::dot(Vec3(plane), corner) + plane.w < 0.0f)
            return true;
    }
    return false;
}

}  // namespace rr
