#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/FieldContainer.h"
#include "app/PlatformServices.h"
#include "app/SavesContainer.h"
#include "engine/EngineCore.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "frame/GameFocusController.h"

namespace {

using rr::Int2;

// The rebuild of every loop writes one line; the benchmark keeps none.
class QuietLog final : public rr::ILog {
  public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
};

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
        : engine(store, log, 7),
          platform{log,          engine.random, engine.streams, engine.clock,      engine.tweens,
                   engine.scene, store,         engine.spline,  engine.application},
          focus(engine.application, log),
          saves(focus, platform),
          field(rr::FieldSettings{}, platform),
          loop(NotchedRectangle(width)),
          gridSize{width + 4, kHeight + 4},
          notch{2 + width - 1, 2 + kHeight - 1} {
        field.Init(saves);
        keepGrid = field.gridCreator->onGridCreated().Subscribe(
            [this](const rr::GridData& g) { grid = g; });
    }

    void Load() {
        saves.saveFieldController->SetSaveFieldData(FieldFor(gridSize, loop));
        field.fieldLoader->LoadField();
    }

    QuietLog log;
    rr::MemoryKeyValueStore store;
    rr::EngineCore engine;
    rr::PlatformServices platform;
    rr::GameFocusController focus;
    rr::SavesContainer saves;
    rr::FieldContainer field;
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

}  // namespace

BENCHMARK_MAIN();
