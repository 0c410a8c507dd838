#pragma once

#include <string>

namespace rr {

// The designer values of the enemy ground's look: every enemy cell carries a tile tinted by
// its wave in the zone's wave colours, and the border cells, where zombies come from, a mark.
struct EnemyGroundSettings {
    std::string tileMesh = "enemy_tile";
    std::string markMesh = "border_mark";
    // How much of the wave colour goes into an enemy cell's tile, and into a border cell's.
    float tint = 0.3f;
    float borderTint = 0.55f;
    // How dark a border cell's tile is made, as a share of its colour kept.
    float borderShade = 0.8f;
    // How much of its colour the tile of every other wave keeps (waves 1, 3, 5, ...). The
    // wave colours of neighbouring rings lie close on the zone's gradient and closer still to
    // a colour-blind eye; a step in lightness parts the rings for every kind of colour vision.
    float ringShade = 0.85f;
    // Above the ground plane and below the territory surface.
    float height = 0.004f;
};

}  // namespace rr
