#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "rails/RailInfo.h"
#include "train/CarriageFootprint.h"

namespace rr::test {
namespace {

struct Point {
    float x;
    float z;
};
using Outline = std::vector<Point>;

// The outline of a look's footprint as its mesh draws it, counter-clockwise seen from above in
// the look's own frame (+x right, +z forward): the straight sides and, at each corner, the
// vertices of the corner's round, which stands at every 1/kCornerSegments of a turn.
Outline FootprintOutline(const CarriageFootprint& f) {
    const float r = f.cornerRadius;
    const float x = f.width * 0.5f - r;
    const std::array<Point, 4> centres{
        {{x, f.front - r}, {-x, f.front - r}, {-x, -f.rear + r}, {x, -f.rear + r}}};
    const std::uint32_t quarter = CarriageFootprint::kCornerSegments / 4;
    const float step = 6.2831853f / static_cast<float>(CarriageFootprint::kCornerSegments);
    Outline outline;
    for (std::size_t c = 0; c < centres.size(); ++c) {
        for (std::uint32_t i = 0; i <= quarter; ++i) {
            const float a = step * static_cast<float>(c * quarter + i);
            outline.push_back({centres[c].x + r * std::cos(a), centres[c].z + r * std::sin(a)});
        }
    }
    return outline;
}

// The outline placed where the rail puts a look at t, turned the way it runs.
Outline Placed(const Outline& local, const IRailData& rail, float t) {
    const TPositionRotation pose = rail.CalculatePositionRotation(t);
    const Vec3 forward = pose.rotation * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 right = pose.rotation * Vec3(1.0f, 0.0f, 0.0f);
    Outline world;
    for (const Point& p : local) {
        const Vec3 w = pose.position + p.x * right + p.z * forward;
        world.push_back({w.x, w.z});
    }
    return world;
}

// How deep two convex outlines cut into each other: the least overlap of their shadows over
// the normals of all their sides. Above zero they intersect; below, they stand that far apart.
float Penetration(const Outline& a, const Outline& b) {
    float least = std::numeric_limits<float>::max();
    for (const Outline* side : {&a, &b}) {
        for (std::size_t i = 0; i < side->size(); ++i) {
            const Point& p = (*side)[i];
            const Point& q = (*side)[(i + 1) % side->size()];
            const float nx = q.z - p.z;
            const float nz = p.x - q.x;
            const float length = std::hypot(nx, nz);
            // Square corners repeat their vertex; such a side has no normal.
            if (length < 1e-6f)
                continue;
            float aMin = std::numeric_limits<float>::max();
            float aMax = std::numeric_limits<float>::lowest();
            float bMin = aMin;
            float bMax = aMax;
            for (const Point& v : a) {
                const float d = (v.x * nx + v.z * nz) / length;
                aMin = std::min(aMin, d);
                aMax = std::max(aMax, d);
            }
            for (const Point& v : b) {
                const float d = (v.x * nx + v.z * nz) / length;
                bMin = std::min(bMin, d);
                bMax = std::max(bMax, d);
            }
            least = std::min(least, std::min(aMax, bMax) - std::max(aMin, bMin));
        }
    }
    return least;
}

// Four rails in a row, each one grid step on from the last, linked and shaped as the loop
// shapes them: the pair in the middle is the one checked.
struct RailRun {
    RailRun(Int2 before, Int2 between, Int2 after) {
        const std::array<Int2, 4> cells{Int2(0, 0), before, before + between,
                                        before + between + after};
        for (const Int2& cell : cells) {
            rails.push_back(std::make_unique<RailInfo>(
                cell, Vec3(static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)), random));
        }
        for (std::size_t i = 0; i + 1 < rails.size(); ++i) {
            rails[i]->SetNextRail(rails[i + 1].get());
            rails[i + 1]->SetPrevRail(rails[i].get());
        }
        rails[1]->UpdateRailData();
        rails[2]->UpdateRailData();
    }

    const RailInfo& Behind() const { return *rails[1]; }
    const RailInfo& Ahead() const { return *rails[2]; }

    Random random{3};
    std::vector<std::unique_ptr<RailInfo>> rails;
};

// The kind of a step from the one before it, for the failure messages.
std::string Turn(Int2 from, Int2 to) {
    const int cross = from.x * to.y - from.y * to.x;
    return cross == 0 ? "straight" : cross > 0 ? "left" : "right";
}

struct Worst {
    float penetration = std::numeric_limits<float>::lowest();
    std::string where;
};

// Over every pair of consecutive rail shapes the loop can make (straight, a corner either way,
// before or after either, so U-turns and S-bends too, in all four headings), and t over [0, 1)
// in thousandths: how deep a look in front cuts into the look one rail behind it at the same t.
Worst WorstOverAllBends(const CarriageFootprint& behind, const CarriageFootprint& ahead) {
    const std::array<Int2, 4> steps{Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)};
    const Outline back = FootprintOutline(behind);
    const Outline front = FootprintOutline(ahead);
    Worst worst;
    for (const Int2& between : steps) {
        for (const Int2& before : steps) {
            for (const Int2& after : steps) {
                if (before == -between || after == -between)
                    continue;
                const RailRun run(before, between, after);
                for (int i = 0; i < 1000; ++i) {
                    const float t = static_cast<float>(i) / 1000.0f;
                    const float p =
                        Penetration(Placed(back, run.Behind(), t), Placed(front, run.Ahead(), t));
                    if (p > worst.penetration) {
                        worst.penetration = p;
                        worst.where = Turn(before, between) + " then " + Turn(between, after) +
                                      " at t " + std::to_string(t);
                    }
                }
            }
        }
    }
    return worst;
}

TEST(CarriageFootprintTest, NeighboursOneRailApartNeverTouchOnAnyBend) {
    const Worst carriages = WorstOverAllBends(kCarriageFootprint, kCarriageFootprint);
    EXPECT_LT(carriages.penetration, 0.0f) << "two carriages, " << carriages.where;
    const Worst engine = WorstOverAllBends(kCarriageFootprint, kTrainHeadFootprint);
    EXPECT_LT(engine.penetration, 0.0f) << "a carriage behind the engine, " << engine.where;
}

TEST(CarriageFootprintTest, TheCheckFindsTheOverlapOfASquareCarriageOnACorner) {
    // The first carriage look, 0.70 wide and 0.84 long with square ends, cut 0.27 cells into
    // its neighbour where a corner meets a straight.
    const CarriageFootprint square{0.7f, 0.42f, 0.42f, 0.0f, 0.3f, -0.2f, 0.2f};
    const Worst worst = WorstOverAllBends(square, square);
    EXPECT_NEAR(worst.penetration, 0.27f, 0.01f) << worst.where;
}

TEST(CarriageFootprintTest, WheelsStandInsideTheFootprint) {
    for (const CarriageFootprint* f : {&kCarriageFootprint, &kTrainHeadFootprint}) {
        const Outline outline = FootprintOutline(*f);
        const float r = CarriageFootprint::kWheelRadius;
        const float halfThickness = CarriageFootprint::kWheelThickness * 0.5f;
        for (const float z :
             {f->rearWheelZ - r, f->rearWheelZ + r, f->frontWheelZ - r, f->frontWheelZ + r}) {
            const Point corner{f->wheelX + halfThickness, z};
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point& p = outline[i];
                const Point& q = outline[(i + 1) % outline.size()];
                const float side = (q.x - p.x) * (corner.z - p.z) - (q.z - p.z) * (corner.x - p.x);
                EXPECT_GE(side, -1e-6f)
                    << "wheel corner at z " << z << " of footprint " << f->width << " wide";
            }
        }
    }
}

}  // namespace
}  // namespace rr::test
