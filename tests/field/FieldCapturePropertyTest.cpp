/*
 * Plays seeded random capture sequences on a whole field and checks its invariants after loading,
 * after each capture and after each fixed step. RunSequence draws the grid, the start loop and the
 * captures from one generator and returns the first failure as text. The test adds up the results,
 * stops at the first failing sequence and prints its seed, so that the sequence can be run again
 * alone. Re-routings that were given up are counted from the log and reported, but do not fail the
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "support/FieldFixture.h"
#include "support/FieldInvariants.h"

namespace rr::test {
namespace {

// How many random capture sequences to run. Builds without optimisation, the sanitizer
// builds among them, run a tenth by default.
std::int32_t SequenceCount() {
    // The variable overrides the build's default. Text that does not start with a number gives 0,
    // and then no sequence runs.
    if (const char* text = std::getenv("RR_PROPERTY_SEQUENCES"))
        return std::atoi(text);
#ifdef NDEBUG
    return 2000;
#else
    return 200;
#endif
}

// Seed of the first sequence; the following ones add their position to it. The fixed default
// repeats the same sequences on each run with the same standard library, as the distributions may
// differ between libraries.
std::uint32_t BaseSeed() {
    if (const char* text = std::getenv("RR_PROPERTY_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return 20261222u;
}

struct SequenceResult {
    // Empty means that the sequence passed.
    std::string failure;
    std::int32_t captures = 0;
    std::int32_t abandoned = 0;
};

// Every random choice comes from this one generator, so adding, removing or reordering a draw
// changes what an existing seed plays.
SequenceResult RunSequence(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](std::int32_t a, std::int32_t b) {
        return std::uniform_int_distribution<std::int32_t>(a, b)(rng);
    };
    // The loop is at least 3x3 and always fits: with gx 10 and w 4, x0 lies in 0 to 6, so the last
    // column is at most 9.
    const std::int32_t gx = uniform(5, 22);
    const std::int32_t gy = uniform(5, 22);
    const std::int32_t w = uniform(3, gx);
    const std::int32_t h = uniform(3, gy);
    const std::int32_t x0 = uniform(0, gx - w);
    const std::int32_t y0 = uniform(0, gy - h);
    const std::int32_t allowPercent = uniform(30, 95);

    SequenceResult result;
    FieldFixture f;
    // Answers yes in about allowPercent of 100 calls: at 30 the draws 0 to 29 pass. Each call uses
    // up a draw, so the number of calls also shapes the rest of the sequence.
    const Subscription control = f.pending.CheckPendingControl().Subscribe(
        [&](IRailData*) { return uniform(0, 99) < allowPercent; });
    f.Load(FieldFixture::MakeField(gx, gy, FieldFixture::Rectangle(x0, y0, w, h)));
    FieldInvariants invariants(f);

    std::ostringstream where;
    where << "grid " << gx << "x" << gy << ", start loop " << w << "x" << h << " at (" << x0 << ", "
          << y0 << ")";
    result.failure = invariants.Check();
    if (!result.failure.empty()) {
        result.failure = where.str() + ", after loading: " + result.failure;
        return result;
    }

    const std::int32_t steps = uniform(150, 400);
    std::vector<GridCellPtr> candidates;
    for (std::int32_t step = 0; step < steps; ++step) {
        const auto& borders = f.borders.Borders();
        // Mostly cleared enemy ground, sometimes any listed border cell, as a stale
        // wave ring would offer.
        const bool anyListed = uniform(0, 9) == 0;
        // One step in ten takes cells of any state. The pointers are copied because a capture may
        // change the border list.
        candidates.clear();
        for (const auto& cell : borders) {
            if (anyListed || cell->GetCellState() == CellState::EnemyBorder)
                candidates.push_back(cell);
        }
        // Without a candidate the step captures nothing, but its fixed steps still run.
        if (!candidates.empty()) {
            const GridCellPtr cell = candidates[static_cast<std::size_t>(
                uniform(0, static_cast<std::int32_t>(candidates.size()) - 1))];
            f.pending.AddCell(cell);
            ++result.captures;
            result.failure = invariants.Check();
            if (!result.failure.empty()) {
                std::ostringstream out;
                out << where.str() << ", step " << step << " adding (" << cell->index.x << ", "
                    << cell->index.y << "): " << result.failure;
                result.failure = out.str();
                break;
            }
        }
        // Between none and three fixed steps, so captures also follow each other with no step in
        // between.
        const std::int32_t fixedSteps = uniform(0, 3);
        for (std::int32_t k = 0; k < fixedSteps && result.failure.empty(); ++k) {
            f.FixedStep();
            result.failure = invariants.Check();
            if (!result.failure.empty()) {
                std::ostringstream out;
                out << where.str() << ", step " << step << " fixed step " << k << ": "
                    << result.failure;
                result.failure = out.str();
            }
        }
        // A failure in a fixed step ends just the inner loop, so the sequence is ended here.
        if (!result.failure.empty())
            break;
    }
    for (const auto& line : f.log.lines) {
        // Matches a fragment of the error line for a given-up pairing. If that wording changes,
        // the count drops to zero without a failure.
        if (line.error && line.text.find("not on one loop") != std::string::npos) {
            ++result.abandoned;
            if (std::getenv("RR_PROPERTY_VERBOSE"))
                std::cout << "  " << line.text << "\n";
        }
    }
    return result;
}

// Random rectangular start loops on random grids, then hundreds of random captures each
// through the pending-cell manager, with a train that sometimes blocks and fixed steps in
// between; after every step the loop, the registry and the stored field must agree.
TEST(FieldCaptureProperty, LoopAndStoredFieldStayConsistent) {
    const std::int32_t sequences = SequenceCount();
    const std::uint32_t base = BaseSeed();
    std::int64_t captures = 0;
    std::int64_t abandoned = 0;
    std::int32_t sequencesWithAbandon = 0;
    for (std::int32_t s = 0; s < sequences; ++s) {
        // Unsigned addition wraps round, so a base seed near the upper limit works too.
        const std::uint32_t seed = base + static_cast<std::uint32_t>(s);
        const SequenceResult r = RunSequence(seed);
        captures += r.captures;
        abandoned += r.abandoned;
        // Adds one for a sequence with at least one given-up re-routing, however many it had.
        sequencesWithAbandon += r.abandoned > 0;
        if (r.abandoned > 0 && std::getenv("RR_PROPERTY_VERBOSE")) {
            std::cout << "[ property ] seed " << seed << ": " << r.abandoned << " abandoned\n";
        }
        if (!r.failure.empty()) {
            // The two settings in the message replay this sequence alone, because the first
            // sequence uses the base seed unchanged.
            ADD_FAILURE() << "seed " << seed << " (RR_PROPERTY_SEED=" << seed
                          << " RR_PROPERTY_SEQUENCES=1): " << r.failure;
            return;
        }
    }
    std::cout << "[ property ] " << sequences << " sequences, " << captures << " captures, "
              << abandoned << " abandoned re-routings in " << sequencesWithAbandon
              << " sequences\n";
}

}  // namespace
}  // namespace rr::test
