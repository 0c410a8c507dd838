/*
 * Times how long rr::SplineMeshGenerator takes to rebuild its mesh from a ring of points, for a
 * jagged outline and for a smooth one. Each benchmark builds its ring before the timed loop and
 * keeps one generator across all iterations, so only the rebuild is measured. The counters are
 * read from the mesh the last rebuild left.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/SplineMeshGenerator.h"

namespace {

// A comb: teeth of one cell with one-cell gaps along the bottom of a block, so
// half the ring's corners are reflex, as on a ragged territory.
std::vector<rr::Vec3> CombRing(int teeth) {
    std::vector<rr::Vec3> ring;
    const auto add = [&](float x, float z) { ring.emplace_back(x, 0.1f, z); };
    // Ten teeth and the nine gaps between them make 19 cells, so x runs from 0 to 19 inclusive.
    const int width = teeth * 2 - 1;
    for (int x = 0; x <= width; ++x)
        add(static_cast<float>(x), 0.0f);
    for (int z = 1; z <= 3; ++z)
        add(static_cast<float>(width), static_cast<float>(z));
    // Goes right to left, since the right edge ended at x = width, the right side of the last
    // tooth.
    for (int t = teeth - 1; t >= 0; --t) {
        const float right = static_cast<float>(t * 2 + 1), left = static_cast<float>(t * 2);
        for (int z = 4; z <= 8; ++z)
            add(right, static_cast<float>(z));
        add(left, 8.0f);
        for (int z = 7; z >= 4; --z)
            add(left, static_cast<float>(z));
        if (t > 0)
            add(left - 1.0f, 3.0f + 1.0f);
    }
    // The leftmost tooth ended at (0, 4) and (0, 0) opened the ring, so neither is added again.
    for (int z = 3; z >= 1; --z)
        add(0.0f, static_cast<float>(z));
    return ring;
}

// A circle: every point bends, so every piece of the curve is sampled.
std::vector<rr::Vec3> CircleRing(int points) {
    std::vector<rr::Vec3> ring;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        ring.emplace_back(20.0f * std::cos(a), 0.0f, 20.0f * std::sin(a));
    }
    return ring;
}

void BM_RebuildComb(benchmark::State& state) {
    const auto ring = CombRing(static_cast<int>(state.range(0)));
    rr::SplineMeshGenerator gen;
    for (auto _ : state) {
        gen.SetPointsAndRebuild(ring);
        benchmark::DoNotOptimize(gen.Mesh()->indices.data());
    }
    // The benchmark's argument counts teeth, so the ring's real size is reported here.
    state.counters["points"] = static_cast<double>(ring.size());
    state.counters["vertices"] = static_cast<double>(gen.Mesh()->positions.size());
}
BENCHMARK(BM_RebuildComb)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RebuildCircle(benchmark::State& state) {
    const auto ring = CircleRing(static_cast<int>(state.range(0)));
    rr::SplineMeshGenerator gen;
    for (auto _ : state) {
        gen.SetPointsAndRebuild(ring);
        benchmark::DoNotOptimize(gen.Mesh()->indices.data());
    }
    state.counters["vertices"] = static_cast<double>(gen.Mesh()->positions.size());
}
BENCHMARK(BM_RebuildCircle)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
