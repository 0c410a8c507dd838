#pragma once

#include <cstdint>

namespace rr {

// The state of one grid cell.
enum class CellState : std::int32_t {
    Player = 0,       // inside the loop: the player's territory
    Enemy = 1,        // enemy ground; every new cell starts here
    Rail = 2,         // a rail of the loop lies on the cell
    EnemyBorder = 3,  // enemy ground next to the territory; zombies start here
};

}  // namespace rr
