/*
 * Sets up the field services for scenario tests and gives them a hand-made field. MakeField turns
 * a list of cells, such as the one from Rectangle, into saved rail records; Load passes that data
 * through the services, filling grid and loadedRails on the way. LoopFrom and LiveRails then read
 * the result back, one by following rail links and the other from the rail manager's collection.
 */
#include "support/FieldFixture.h"

#include <algorithm>

namespace rr::test {

FieldFixture::FieldFixture() {
    // The callback captures this, so the subscription is a member; declared last, it is destroyed
    // before the modifier and the counter it uses.
    fieldUpdateCount_ = modifier.onFieldUpdate().Subscribe([this] { ++fieldUpdates; });
}

FieldSaveDataPtr FieldFixture::MakeField(std::int32_t gridX, std::int32_t gridY,
                                         const std::vector<Int2>& loop) {
    // The offset the grid creator computes for a new grid, so that the cell centres and
    // the positions of the rails agree.
    const Vec2 offset{0.5f + static_cast<float>((gridX - 1) / 2),
                      0.5f + static_cast<float>((gridY - 1) / 2)};
    auto property = std::make_shared<FieldProperty>(gridX, gridY, 1.0f, Vec2{0.0f, 0.0f}, offset);
    CellsData cells;
    const std::size_t n = loop.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Each record holds a cell, its successor and its predecessor, wrapping at the ends: with
        // 8 cells, the first links to cells 1 and 7. Adding n before subtracting 1 keeps the
        // unsigned index from going below zero.
        cells.rails.emplace_back(loop[k], loop[(k + 1) % n], loop[(k + n - 1) % n]);
    }
    return std::make_shared<FieldSaveData>(property, std::move(cells));
}

std::vector<Int2> FieldFixture::Rectangle(std::int32_t x0, std::int32_t y0, std::int32_t w,
                                          std::int32_t h) {
    // Each side leaves its last corner to the next side, so no corner appears twice: 3 x 3 gives 2
    // cells a side, 8 in all.
    std::vector<Int2> cells;
    for (std::int32_t y = y0; y < y0 + h - 1; ++y)
        cells.push_back({x0, y});
    for (std::int32_t x = x0; x < x0 + w - 1; ++x)
        cells.push_back({x, y0 + h - 1});
    for (std::int32_t y = y0 + h - 1; y > y0; --y)
        cells.push_back({x0 + w - 1, y});
    for (std::int32_t x = x0 + w - 1; x > x0; --x)
        cells.push_back({x, y0});
    return cells;
}

void FieldFixture::Load(const FieldSaveDataPtr& data) {
    saveField.SetSaveFieldData(data);
    grid = gridCreator.CreateGrid(data->fieldProperty);
    loadedRails = railManager.CreateRails(*data);
    playFieldCreator.CreateField(loadedRails, grid);
    pendingLoader.LoadPendingCells(*data, *grid.grid);
}

std::vector<Int2> FieldFixture::LoopFrom(Int2 start, std::size_t limit) const {
    std::vector<Int2> cells;
    const IRailData* first = railManager.GetRail(start);
    const IRailData* rail = first;
    // The limit ends a walk that enters a cycle not containing the first rail; a null rail at the
    // start gives an empty list.
    while (rail && cells.size() < limit) {
        cells.push_back(rail->Index());
        rail = rail->NextRail();
        if (rail == first)
            break;
    }
    return cells;
}

std::vector<const IRailData*> FieldFixture::LiveRails() const {
    std::vector<const IRailData*> rails;
    for (const auto& [rail, piece] : railManager.monoRailCollection)
        rails.push_back(rail);
    return rails;
}

}  // namespace rr::test
