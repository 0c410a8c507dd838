#include "engine/SplineMeshGenerator.h"

#include <algorithm>
#include <cmath>

namespace rr {

namespace {

// Points closer than this are one point.
constexpr float kSamePointSq = 1e-10f;

float DistanceSq(const Vec3& a, const Vec3& b) {
    const Vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Whether a -> b -> c goes straight on in the x-z plane.
bool GoesStraight(const Vec3& a, const Vec3& b, const Vec3& c) {
    const float ux = b.x - a.x, uz = b.z - a.z, vx = c.x - b.x, vz = c.z - b.z;
    const float cross = ux * vz - uz * vx;
    const float dot = ux * vx + uz * vz;
    const float lengths = std::sqrt((ux * ux + uz * uz) * (vx * vx + vz * vz));
    return dot > 0.0f && std::abs(cross) <= 1e-6f * lengths && a.y == b.y && b.y == c.y;
}

}  // namespace

SplineMeshGenerator::SplineMeshGenerator(SplineMeshSettings settings)
    : settings_(settings), mesh_(std::make_shared<MeshData>()) {
    settings_.segmentsPerPoint = std::max<std::int32_t>(1, settings_.segmentsPerPoint);
}

void SplineMeshGenerator::SetPointsAndRebuild(std::span<const Vec3> points) {
    points_.assign(points.begin(), points.end());
    MeshData& mesh = *mesh_;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    ++revision_;
    clean_ = true;
    CollectRing();
    const std::size_t n = ring_.size();
    if (n < 3)
        return;
    for (std::size_t i = 0; i < n; ++i) {
        AppendSegment(ring_[(i + n - 1) % n], ring_[i], ring_[(i + 1) % n], ring_[(i + 2) % n]);
    }
    DropRepeatedVertices();
    if (mesh.positions.size() < 3) {
        mesh.positions.clear();
        return;
    }
    mesh.normals.assign(mesh.positions.size(), Vec3(0.0f, 1.0f, 0.0f));
    clean_ = clipper_.Triangulate(mesh.positions, mesh.indices);
}

// The control points without consecutive repeats, the closing one included.
void SplineMeshGenerator::CollectRing() {
    ring_.clear();
    for (const Vec3& p : points_) {
        if (ring_.empty() || DistanceSq(ring_.back(), p) > kSamePointSq)
            ring_.push_back(p);
    }
    while (ring_.size() > 1 && DistanceSq(ring_.back(), ring_.front()) <= kSamePointSq) {
        ring_.pop_back();
    }
}

bool SplineMeshGenerator::Straight(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                   const Vec3& p3) const {
    return GoesStraight(p0, p1, p2) && GoesStraight(p1, p2, p3);
}

// Appends p1 and the curve's inner samples between p1 and p2, evaluated by the
// pyramid of linear blends over the centripetal knots.
void SplineMeshGenerator::AppendSegment(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                        const Vec3& p3) {
    SampleSegment(p0, p1, p2, p3, mesh_->positions);
}

void SplineMeshGenerator::SampleSegment(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                        const Vec3& p3, std::vector<Vec3>& out) const {
    out.push_back(p1);
    if (settings_.segmentsPerPoint == 1 || Straight(p0, p1, p2, p3))
        return;
    const float half = settings_.alpha * 0.5f;
    const float t0 = 0.0f;
    const float t1 = t0 + std::pow(DistanceSq(p0, p1), half);
    const float t2 = t1 + std::pow(DistanceSq(p1, p2), half);
    const float t3 = t2 + std::pow(DistanceSq(p2, p3), half);
    // A knot gap of zero can only come from points the ring kept as distinct but
    // that round together; such a piece stays straight.
    if (!(t1 > t0 && t2 > t1 && t3 > t2))
        return;
    const auto lerp = [](const Vec3& a, const Vec3& b, float ta, float tb, float t) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    const std::int32_t pieces = settings_.segmentsPerPoint;
    for (std::int32_t s = 1; s < pieces; ++s) {
        const float t = t1 + (t2 - t1) * static_cast<float>(s) / static_cast<float>(pieces);
        const Vec3 a1 = lerp(p0, p1, t0, t1, t);
        const Vec3 a2 = lerp(p1, p2, t1, t2, t);
        const Vec3 a3 = lerp(p2, p3, t2, t3, t);
        const Vec3 b1 = lerp(a1, a2, t0, t2, t);
        const Vec3 b2 = lerp(a2, a3, t1, t3, t);
        out.push_back(lerp(b1, b2, t1, t2, t));
    }
}

void SplineMeshGenerator::SetPointsAnchorsAndRebuild(std::span<const Vec3> points,
                                                     std::span<const Vec3> anchors,
                                                     std::span<const Vec3> fill) {
    points_.assign(points.begin(), points.end());
    MeshData& mesh = *mesh_;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    ++revision_;
    clean_ = true;
    const std::size_t n = points.size();
    if (n < 3 || anchors.size() != n)
        return;
    for (std::size_t r = 0; r + 3 < fill.size(); r += 4) {
        AppendTriangle(fill[r], fill[r + 1], fill[r + 2]);
        AppendTriangle(fill[r], fill[r + 2], fill[r + 3]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        samples_.clear();
        SampleCached(points[(i + n - 1) % n], points[i], points[j], points[(j + 1) % n]);
        samples_.push_back(points[j]);
        const Vec3& anchor = anchors[i];
        for (std::size_t k = 0; k + 1 < samples_.size(); ++k)
            AppendTriangle(anchor, samples_[k], samples_[k + 1]);
        AppendTriangle(anchor, points[j], anchors[j]);
    }
    mesh.normals.assign(mesh.positions.size(), Vec3(0.0f, 1.0f, 0.0f));
}

void SplineMeshGenerator::Reserve(std::size_t points, std::size_t fillRectangles) {
    // Each piece of the curve is a fan of its samples and one more triangle to the next
    // anchor; each rectangle is two triangles.
    const std::size_t triangles =
        points * (static_cast<std::size_t>(settings_.segmentsPerPoint) + 1) + 2 * fillRectangles;
    MeshData& mesh = *mesh_;
    mesh.positions.reserve(3 * triangles);
    mesh.normals.reserve(3 * triangles);
    mesh.indices.reserve(3 * triangles);
    points_.reserve(points);
    samples_.reserve(static_cast<std::size_t>(settings_.segmentsPerPoint) + 2);
    cacheSamples_.reserve(static_cast<std::size_t>(settings_.segmentsPerPoint) + 1);
}

// The ring of a grid loop bends in only a few ways, so the samples of a piece, taken
// relative to its start, repeat all the time; they are kept by the piece's shape.
void SplineMeshGenerator::SampleCached(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                       const Vec3& p3) {
    const Vec3 d0 = p0 - p1, d2 = p2 - p1, d3 = p3 - p1;
    if (settings_.segmentsPerPoint > static_cast<std::int32_t>(kCachedSamples) + 1) {
        SampleSegment(p0, p1, p2, p3, samples_);
        return;
    }
    // Keyed by the shape to a 4096th of a unit: the same shape met at another place differs in
    // the last bits of its differences, which the samples do not show.
    std::array<std::int32_t, 9> key{};
    std::uint32_t hash = 2166136261u;
    const float parts[9] = {d0.x, d0.y, d0.z, d2.x, d2.y, d2.z, d3.x, d3.y, d3.z};
    for (std::size_t k = 0; k < key.size(); ++k) {
        const float scaled = parts[k] * 4096.0f;
        key[k] = static_cast<std::int32_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
        hash = (hash ^ static_cast<std::uint32_t>(key[k])) * 16777619u;
    }
    CachedPiece& entry = cache_[hash % cache_.size()];
    if (!entry.used || entry.key != key) {
        cacheSamples_.clear();
        SampleSegment(d0, Vec3(0.0f), d2, d3, cacheSamples_);
        entry.used = true;
        entry.key = key;
        entry.count = static_cast<std::uint8_t>(cacheSamples_.size() - 1);
        for (std::size_t k = 1; k < cacheSamples_.size(); ++k)
            entry.samples[k - 1] = cacheSamples_[k];
    }
    samples_.push_back(p1);
    for (std::uint8_t k = 0; k < entry.count; ++k)
        samples_.push_back(p1 + entry.samples[k]);
}

void SplineMeshGenerator::AppendTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    // The y of (b - a) x (c - a): positive when the normal points up.
    const float up = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    if (std::abs(up) <= 1e-9f)
        return;
    MeshData& mesh = *mesh_;
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.push_back(a);
    mesh.positions.push_back(b);
    mesh.positions.push_back(c);
    mesh.indices.push_back(first);
    mesh.indices.push_back(up > 0.0f ? first + 1 : first + 2);
    mesh.indices.push_back(up > 0.0f ? first + 2 : first + 1);
}

// Samples can round onto each other where the ring is very dense.
void SplineMeshGenerator::DropRepeatedVertices() {
    auto& v = mesh_->positions;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (kept == 0 || DistanceSq(v[kept - 1], v[i]) > kSamePointSq)
            v[kept++] = v[i];
    }
    while (kept > 1 && DistanceSq(v[kept - 1], v[0]) <= kSamePointSq)
        --kept;
    v.resize(kept);
}

}  // namespace rr
