#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "LevelGenerator.h"

#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "main/PartialGame.h"
#include "rails/IRailData.h"
#include "rails/IRailManager.h"
#include "support/QuietLog.h"

namespace {

using rr::Int2;

// The height of every loop; the width sets the number of rails, so that the grid, and
// with it the cost of loading a field between two captures, grows only with the loop.
constexpr std::int32_t kHeight = 11;

// A clockwise loop round a width x kHeight rectangle at (2, 2) whose top-right corner
// cell is left out: capturing that cell joins its two neighbouring rails and cuts off the
// inner corner.
std::vector<Int2> NotchedRectangle(std::int32_t width) {
    const std::int32_t x0 = 2, y0 = 2, x1 = x0 + width - 1, y1 = y0 + kHeight - 1;
    std::vector<Int2> loop;
    for (std::int32_t y = y0; y < y1; ++y)
        loop.push_back({x0, y});
    for (std::int32_t x = x0; x < x1 - 1; ++x)
        loop.push_back({x, y1});
    loop.push_back({x1 - 1, y1});
    loop.push_back({x1 - 1, y1 - 1});
    for (std::int32_t y = y1 - 1; y > y0; --y)
        loop.push_back({x1, y});
    for (std::int32_t x = x1; x > x0; --x)
        loop.push_back({x, y0});
    return loop;
}

rr::FieldSaveDataPtr FieldFor(Int2 gridSize, const std::vector<Int2>& loop) {
    const rr::Vec2 offset{0.5f + static_cast<float>((gridSize.x - 1) / 2),
                          0.5f + static_cast<float>((gridSize.y - 1) / 2)};
    auto property = std::make_shared<rr::FieldProperty>(gridSize.x, gridSize.y, 1.0f,
                                                        rr::Vec2{0.0f, 0.0f}, offset);
    rr::CellsData cells;
    const std::size_t n = loop.size();
    for (std::size_t k = 0; k < n; ++k) {
        cells.rails.emplace_back(loop[k], loop[(k + 1) % n], loop[(k + n - 1) % n]);
    }
    return std::make_shared<rr::FieldSaveData>(property, std::move(cells));
}

// The game's save and field containers over an in-memory store: real rail pieces, props
// and territory surface, so that a capture costs what it costs in play.
struct Game {
    explicit Game(std::int32_t width)
        : game(store, log, 7),
          saves(game.saves),
          field(game.field),
          loop(NotchedRectangle(width)),
          gridSize{width + 4, kHeight + 4},
          notch{2 + width - 1, 2 + kHeight - 1} {
        keepGrid = field.gridCreator->onGridCreated().Subscribe(
            [this](const rr::GridData& g) { grid = g; });
    }

    void Load() {
        saves.saveFieldController->SetSaveFieldData(FieldFor(gridSize, loop));
        field.fieldLoader->LoadField();
    }

    // The rebuild of every loop writes one line; the benchmark keeps none.
    rr::QuietLog log;
    rr::MemoryKeyValueStore store;
    rr::PartialGame game;
    rr::SavesContainer& saves;
    rr::FieldContainer& field;
    std::vector<Int2> loop;
    Int2 gridSize;
    Int2 notch;
    rr::GridData grid;
    rr::Subscription keepGrid;
};

// One capture of the notch cell: the insertion into the loop, the walk round it, the cut,
// the border check, the registry's pieces and save records, and the territory surface
// rebuilt on onFieldUpdate.
void BM_CaptureWithRerouting(benchmark::State& state) {
    Game game(static_cast<std::int32_t>(state.range(0)));
    std::int32_t updates = 0;
    const rr::Subscription counting =
        game.field.fieldModifier->onFieldUpdate().Subscribe([&updates] { ++updates; });
    for (auto _ : state) {
        state.PauseTiming();
        game.Load();
        rr::GridCell* cell = game.grid.At(game.notch);
        state.ResumeTiming();
        game.field.fieldModifier->AddPlayerCell(cell);
    }
    if (updates != static_cast<std::int32_t>(state.iterations())) {
        state.SkipWithError("the capture did not re-route the loop");
    }
    state.counters["rails"] = static_cast<double>(game.loop.size());
}
BENCHMARK(BM_CaptureWithRerouting)->Arg(16)->Arg(91)->Arg(391)->Unit(benchmark::kMicrosecond);

// A generated level of size x size cells with a 5 x 5 start territory in its middle.
rr::FieldSaveDataPtr GeneratedField(std::int32_t size) {
    rr::LevelRecipe recipe;
    recipe.levelId = "replay";
    recipe.gridSize = {size, size};
    const std::int32_t mid = size / 2;
    recipe.startMin = {mid - 2, mid - 2};
    recipe.startMax = {mid + 2, mid + 2};
    recipe.waves.push_back(rr::WaveData{1, 1});
    auto level = rr::LevelGenerator::Generate(recipe);
    if (!level.ok())
        return nullptr;
    return rr::ParseFieldSaveData(level.value().saveFieldData, "replay").data;
}

// The rails of the loop: the registry keeps the rails cut off the loop too.
std::size_t LoopLength(const rr::IRailManager& rails) {
    const rr::IRailData* start = rails.LastAddedRail();
    std::size_t length = 0;
    for (const rr::IRailData* rail = start; rail != nullptr;) {
        ++length;
        rail = rail->NextRail();
        if (rail == start || length > rails.railsCollection().size())
            break;
    }
    return length;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// The captures of a seeded game on a generated level, replayed over the game's own field
// code: wave after wave takes the cells on the enemy border of the moment, and they are
// cleared in a seeded order, as zombies fall here and there round the loop. Each capture is
// timed with the fixed step's settling after it, which builds the planned rails it allows;
// the loop stays ragged through a wave, which is where the territory surface costs most.
// The figures are the median and 90th percentile of the captures made while the loop had
// about 200, 400 and 800 rails; only the largest level's loops grow to 800.
void BM_CaptureReplay(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto size = static_cast<std::int32_t>(state.range(0));
    const rr::FieldSaveDataPtr start = GeneratedField(size);
    if (!start) {
        state.SkipWithError("the level could not be generated");
        return;
    }
    Game game(5);
    std::vector<double> near200, near400, near800;
    std::size_t captures = 0, mostRails = 0;
    for (auto _ : state) {
        game.saves.saveFieldController->SetSaveFieldData(
            std::make_shared<rr::FieldSaveData>(*start));
        game.field.fieldLoader->LoadField();
        rr::IFieldModifier& modifier = *game.field.fieldModifier;
        const rr::IRailManager& rails = *game.field.railManager;
        std::mt19937 order(static_cast<std::uint32_t>(size));
        std::vector<rr::Int2> wave;
        for (;;) {
            wave.clear();
            for (std::int32_t x = 0; x < size; ++x) {
                for (std::int32_t y = 0; y < size; ++y) {
                    const rr::GridCell* cell = game.grid.At({x, y});
                    if (cell->GetCellState() == rr::CellState::EnemyBorder)
                        wave.push_back(cell->index);
                }
            }
            if (wave.empty())
                break;
            std::shuffle(wave.begin(), wave.end(), order);
            // Half a wave is cleared before the border is looked at again, so that
            // the loop grows ragged as it does when the train is slow to reach one side.
            wave.resize((wave.size() + 1) / 2);
            std::size_t taken = 0;
            for (const rr::Int2 index : wave) {
                rr::GridCell* cell = game.grid.At(index);
                if (cell->GetCellState() != rr::CellState::EnemyBorder)
                    continue;
                const std::size_t railCount = LoopLength(rails);
                const Clock::time_point begin = Clock::now();
                modifier.AddPlayerCell(cell);
                modifier.CheckAddedCells();
                const double us =
                    std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
                ++captures;
                ++taken;
                mostRails = std::max(mostRails, railCount);
                if (railCount >= 175 && railCount <= 225)
                    near200.push_back(us);
                if (railCount >= 350 && railCount <= 450)
                    near400.push_back(us);
                if (railCount >= 700 && railCount <= 900)
                    near800.push_back(us);
            }
            if (taken == 0)
                break;
        }
    }
    state.counters["captures"] = static_cast<double>(captures);
    state.counters["rails_max"] = static_cast<double>(mostRails);
    state.counters["at200_n"] = static_cast<double>(near200.size());
    state.counters["at200_median_us"] = Percentile(near200, 0.5);
    state.counters["at200_p90_us"] = Percentile(near200, 0.9);
    state.counters["at400_median_us"] = Percentile(near400, 0.5);
    state.counters["at400_p90_us"] = Percentile(near400, 0.9);
    state.counters["at800_n"] = static_cast<double>(near800.size());
    state.counters["at800_median_us"] = Percentile(near800, 0.5);
    state.counters["at800_p90_us"] = Percentile(near800, 0.9);
}
BENCHMARK(BM_CaptureReplay)
    ->Arg(61)
    ->Arg(81)
    ->Arg(121)
    ->Arg(161)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
