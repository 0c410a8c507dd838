#pragma once

#include "engine/render/SlottedMesh.h"

namespace rr {

// Ready-made meshes for looks made in code. Each is unit sized round the origin (the sleeper
// excepted) with its triangles in slot 0 unless said otherwise.
namespace ProceduralMeshes {

SlottedMesh Box();
SlottedMesh Cylinder(unsigned segments = 16);
SlottedMesh Cone(unsigned segments = 16);
SlottedMesh Sphere(unsigned rings = 8, unsigned segments = 12);
// Flat in x-z, facing up.
SlottedMesh Quad();
// A rail sleeper lying across a one-unit cell (slot 0, wood) with two rail bars along z on
// top of it (slot 1, steel); it stands on y = 0.
SlottedMesh RailSleeper();

}  // namespace ProceduralMeshes
}  // namespace rr
