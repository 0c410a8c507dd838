#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace rr {

// The mesh, picture and particle names the game's templates and scene.json ask for.
namespace LookNames {
inline constexpr const char* kGround = "ground";
inline constexpr const char* kTrainHead = "train_head";
inline constexpr const char* kCarriage = "carriage";
inline constexpr const char* kCannon = "canon";
inline constexpr const char* kZombie = "zombie";
inline constexpr const char* kProjectile = "projectile";
inline constexpr const char* kRailStraight = "rail_straight";
inline constexpr const char* kRailCorner = "rail_corner";
inline constexpr const char* kRailCornerInverted = "rail_corner_inverted";
inline constexpr const char* kRailInvertedPicture = "rail_inverted";
inline constexpr const char* kEnemyTile = "enemy_tile";
inline constexpr const char* kBorderMark = "border_mark";
inline constexpr const char* kFlagPole = "flag_pole";
}  // namespace LookNames

// Registers with the renderer a look, made in code, for every mesh, picture and particle effect
// the game's templates name: the train, its carriages and cannons, zombies, shots and their
// hits, rail pieces, the props of every zone and the ground. Slots the game colours (carriage
// body by level, zombie by wave, ground and territory by zone) are white in the mesh, so the
// game's colour shows as it is; the other slots carry their colour in the vertex colours.
void RegisterGameLooks(Renderer& renderer);

}  // namespace rr
