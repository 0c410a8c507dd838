/*
 * Groups the vertices that share a position, sums the normals of each group and writes the
 * normalised sum into the colour of every vertex in it. One pass over the vertices builds the
 * groups and sums, a second normalises the sums, and a last one copies them out through
 * vertexGroup.
 */
#include "scenery/NormalSmoothing.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace rr {
namespace {

// Positions compared with float equality, so 0 and -0 fall together. Positions with a NaN
// never reach the map: such a vertex matches nothing and stands alone.
struct PositionKey {
    Vec3 position;
    bool operator==(const PositionKey& other) const { return position == other.position; }
};

std::uint32_t BitsOf(float value) {
    // Both zeros hash alike because they compare equal.
    const float canonical = value == 0.0f ? 0.0f : value;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &canonical, sizeof bits);
    return bits;
}

struct PositionKeyHash {
    std::size_t operator()(const PositionKey& key) const noexcept {
        std::size_t hash = BitsOf(key.position.x);
        hash = hash * 0x9E3779B1u ^ BitsOf(key.position.y);
        hash = hash * 0x9E3779B1u ^ BitsOf(key.position.z);
        return hash;
    }
};

constexpr float kMinLength = 0.00001f;

}  // namespace

void WriteSmoothedNormalColors(MeshData& mesh) {
    const std::size_t count = mesh.positions.size();
    std::unordered_map<PositionKey, std::size_t, PositionKeyHash> groupOf;
    groupOf.reserve(count);
    std::vector<std::size_t> vertexGroup(count);
    std::vector<Vec3> sums;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& position = mesh.positions[i];
        std::size_t group = sums.size();
        if (!std::isnan(position.x) && !std::isnan(position.y) && !std::isnan(position.z)) {
            // A known position yields its old group, a new one the next free number: positions A,
            // B, A get groups 0, 1, 0. A NaN vertex keeps the next free number, so it opens a
            // group too.
            group = groupOf.try_emplace(PositionKey{position}, sums.size()).first->second;
        }
        if (group == sums.size()) {
            sums.emplace_back(0.0f);
        }
        vertexGroup[i] = group;
        if (i < mesh.normals.size()) {
            sums[group] += mesh.normals[i];
        }
    }

    for (Vec3& sum : sums) {
        const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
        // Opposite normals can cancel out, and dividing by a length near zero would give NaN or
        // meaningless directions. Normals (1, 0, 0) and (0, 1, 0) give about (0.707, 0.707, 0).
        sum = length > kMinLength ? sum / length : Vec3(0.0f);
    }

    mesh.colors.assign(count, Color{0.0f, 0.0f, 0.0f, 0.0f});
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& normal = sums[vertexGroup[i]];
        mesh.colors[i] = Color{normal.x, normal.y, normal.z, 1.0f};
    }
}

}  // namespace rr
