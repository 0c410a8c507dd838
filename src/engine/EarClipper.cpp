#include "engine/EarClipper.h"

#include <algorithm>
#include <cmath>

namespace rr {

double EarClipper::Cross(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    return (x_[b] - x_[a]) * (z_[c] - z_[a]) - (z_[b] - z_[a]) * (x_[c] - x_[a]);
}

bool EarClipper::SamePlace(std::uint32_t a, std::uint32_t b) const {
    return x_[a] == x_[b] && z_[a] == z_[b];
}

bool EarClipper::Convex(std::uint32_t v) const {
    return Cross(prev_[v], v, next_[v]) > epsilon_;
}

// Points on the triangle's edges count as inside, so an ear never leaves a
// vertex of the outline on its new diagonal.
bool EarClipper::Inside(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t p) const {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

void EarClipper::Recheck(std::uint32_t v) {
    if (listed_[v] == 0 && !Convex(v)) {
        listed_[v] = 1;
        lateBlockers_.push_back(v);
    }
}

std::int32_t EarClipper::CellX(double x) const {
    const auto i = static_cast<std::int32_t>((x - gridMinX_) / gridCell_);
    return std::clamp(i, 0, gridSize_ - 1);
}

std::int32_t EarClipper::CellZ(double z) const {
    const auto i = static_cast<std::int32_t>((z - gridMinZ_) / gridCell_);
    return std::clamp(i, 0, gridSize_ - 1);
}

void EarClipper::BuildBlockerGrid(std::uint32_t start, double maxX, double maxZ) {
    lateBlockers_.clear();
    std::fill(listed_.begin(), listed_.end(), std::uint8_t{0});
    std::uint32_t count = 0;
    std::uint32_t v = start;
    for (std::uint32_t k = 0; k < remaining_; ++k, v = next_[v]) {
        if (!Convex(v)) {
            listed_[v] = 1;
            ++count;
        }
    }
    // About two blockers to a cell.
    gridSize_ = std::clamp(static_cast<std::int32_t>(std::sqrt(count / 2.0)), 1, 64);
    gridCell_ = std::max({maxX - gridMinX_, maxZ - gridMinZ_, 1e-9}) / gridSize_;
    const auto cells = static_cast<std::size_t>(gridSize_) * static_cast<std::size_t>(gridSize_);
    const auto cellOf = [&](std::uint32_t i) {
        return static_cast<std::size_t>(CellZ(z_[i]) * gridSize_ + CellX(x_[i]));
    };
    cellStart_.assign(cells + 1, 0);
    for (std::uint32_t i = 0; i < listed_.size(); ++i) {
        if (listed_[i] != 0)
            ++cellStart_[cellOf(i) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    // Each cell is filled from its end, which leaves in cellStart_[c + 1] the start
    // of cell c; moving those down one place gives every cell its start again.
    cellBlockers_.resize(count);
    for (std::uint32_t i = 0; i < listed_.size(); ++i) {
        if (listed_[i] != 0)
            cellBlockers_[--cellStart_[cellOf(i) + 1]] = i;
    }
    for (std::size_t c = 0; c < cells; ++c)
        cellStart_[c] = cellStart_[c + 1];
    cellStart_[cells] = count;
}

// A vertex in the same place as a corner of the ear is where the outline
// touches itself and does not block it. Clipping a proper ear never makes a
// convex vertex reflex, so a blocker that has turned convex is retired.
bool EarClipper::Blocks(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t p) {
    if (removed_[p] != 0 || listed_[p] == 0)
        return false;
    if (Convex(p)) {
        listed_[p] = 0;
        return false;
    }
    if (SamePlace(p, a) || SamePlace(p, b) || SamePlace(p, c))
        return false;
    return Inside(a, b, c, p);
}

// Only a vertex that is not strictly convex can lie inside an ear of a simple
// outline, so only the blockers in the grid cells under the ear are asked.
bool EarClipper::IsEar(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (Cross(a, b, c) <= epsilon_)
        return false;
    const std::int32_t x0 = CellX(std::min({x_[a], x_[b], x_[c]}));
    const std::int32_t x1 = CellX(std::max({x_[a], x_[b], x_[c]}));
    const std::int32_t z0 = CellZ(std::min({z_[a], z_[b], z_[c]}));
    const std::int32_t z1 = CellZ(std::max({z_[a], z_[b], z_[c]}));
    for (std::int32_t cz = z0; cz <= z1; ++cz) {
        for (std::int32_t cx = x0; cx <= x1; ++cx) {
            const auto cell = static_cast<std::size_t>(cz * gridSize_ + cx);
            for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                if (Blocks(a, b, c, cellBlockers_[k]))
                    return false;
            }
        }
    }
    for (std::size_t k = 0; k < lateBlockers_.size();) {
        const std::uint32_t p = lateBlockers_[k];
        if (removed_[p] != 0 || Convex(p)) {
            lateBlockers_[k] = lateBlockers_.back();
            lateBlockers_.pop_back();
            continue;
        }
        ++k;
        if (Blocks(a, b, c, p))
            return false;
    }
    return true;
}

void EarClipper::Unlink(std::uint32_t v) {
    next_[prev_[v]] = next_[v];
    prev_[next_[v]] = prev_[v];
    removed_[v] = 1;
    --remaining_;
    Recheck(prev_[v]);
    Recheck(next_[v]);
}

std::uint32_t EarClipper::RemoveDegenerate(std::uint32_t& start) {
    std::uint32_t removed = 0;
    std::uint32_t v = start;
    std::uint32_t clean = 0;
    while (remaining_ >= 3 && clean < remaining_) {
        if (SamePlace(v, next_[v]) || std::abs(Cross(prev_[v], v, next_[v])) <= epsilon_) {
            const std::uint32_t back = prev_[v];
            Unlink(v);
            ++removed;
            v = back;
            clean = 0;
        } else {
            v = next_[v];
            ++clean;
        }
    }
    start = v;
    return removed;
}

// The loop runs anticlockwise in (x, z), where the up normal of (a, b, c) is
// negative, so the triangle is written as (a, c, b).
void EarClipper::Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                      std::vector<std::uint32_t>& indices) {
    indices.push_back(a);
    indices.push_back(c);
    indices.push_back(b);
}

bool EarClipper::Triangulate(std::span<const Vec3> outline, std::vector<std::uint32_t>& indices) {
    const auto n = static_cast<std::uint32_t>(outline.size());
    if (n < 3)
        return true;
    x_.resize(n);
    z_.resize(n);
    prev_.resize(n);
    next_.resize(n);
    removed_.assign(n, 0);
    listed_.assign(n, 0);
    lateBlockers_.clear();
    double minX = outline[0].x, maxX = minX, minZ = outline[0].z, maxZ = minZ;
    double area = 0.0;
    for (std::uint32_t i = 0; i < n; ++i) {
        x_[i] = outline[i].x;
        z_[i] = outline[i].z;
        minX = std::min(minX, x_[i]);
        maxX = std::max(maxX, x_[i]);
        minZ = std::min(minZ, z_[i]);
        maxZ = std::max(maxZ, z_[i]);
        const std::uint32_t j = i + 1 == n ? 0 : i + 1;
        area += static_cast<double>(outline[i].x) * outline[j].z -
                static_cast<double>(outline[j].x) * outline[i].z;
    }
    const double extent = std::max(maxX - minX, maxZ - minZ);
    epsilon_ = extent * extent * 1e-12;
    gridMinX_ = minX;
    gridMinZ_ = minZ;
    // Link the vertices so that following next_ runs anticlockwise in (x, z).
    const bool forward = area > 0.0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t up = i + 1 == n ? 0 : i + 1;
        const std::uint32_t down = i == 0 ? n - 1 : i - 1;
        next_[i] = forward ? up : down;
        prev_[i] = forward ? down : up;
    }
    remaining_ = n;

    bool clean = true;
    std::uint32_t ear = 0;
    RemoveDegenerate(ear);
    if (remaining_ < 3)
        return true;
    BuildBlockerGrid(ear, maxX, maxZ);
    std::uint32_t stop = ear;
    while (remaining_ > 3) {
        const std::uint32_t a = prev_[ear];
        const std::uint32_t c = next_[ear];
        if (IsEar(a, ear, c)) {
            Emit(a, ear, c, indices);
            Unlink(ear);
            ear = c;
            stop = c;
            continue;
        }
        ear = c;
        if (ear != stop)
            continue;
        // A full turn found no ear.
        if (RemoveDegenerate(ear) > 0) {
            stop = ear;
            continue;
        }
        clean = false;
        std::uint32_t pick = ear;
        for (std::uint32_t k = 0; k < remaining_; ++k, pick = next_[pick]) {
            if (Convex(pick))
                break;
        }
        if (Convex(pick))
            Emit(prev_[pick], pick, next_[pick], indices);
        ear = next_[pick];
        Unlink(pick);
        stop = ear;
    }
    if (remaining_ == 3 && Convex(ear))
        Emit(prev_[ear], ear, next_[ear], indices);
    return clean;
}

}  // namespace rr
