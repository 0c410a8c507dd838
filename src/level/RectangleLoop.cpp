/*
 * Builds the linked rails of a rectangular loop by listing its cells in travel order, then joining
 * neighbours.
 */
#include "level/RectangleLoop.h"

namespace rr {

std::vector<RailSaveData> RectangleLoop(Int2 min, Int2 max) {
    std::vector<Int2> cells;
    if (max.x <= min.x || max.y <= min.y)
        return {};
    // Each side leaves out its last corner, which the next side adds: (1,1) to (3,2) gives 1 + 2 +
    // 1 + 2 = 6 cells.
    for (int y = min.y; y < max.y; ++y)
        cells.push_back({min.x, y});
    for (int x = min.x; x < max.x; ++x)
        cells.push_back({x, max.y});
    for (int y = max.y; y > min.y; --y)
        cells.push_back({max.x, y});
    for (int x = max.x; x > min.x; --x)
        cells.push_back({x, min.y});
    std::vector<RailSaveData> rails;
    rails.reserve(cells.size());
    const std::size_t n = cells.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at i = 0.
        rails.emplace_back(cells[i], cells[(i + 1) % n], cells[(i + n - 1) % n]);
    }
    return rails;
}

}  // namespace rr
