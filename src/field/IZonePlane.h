#pragma once

#include <cstdint>
#include <string>

namespace rr {

class IRailData;

// The player's territory drawn as a surface inside the rail loop.
class IZonePlane {
  public:
    virtual ~IZonePlane() = default;
    // Rebuilds the surface from the loop, walking it from startRail.
    virtual void GeneratePlane(IRailData* startRail) = 0;
    // Rebuilds the surface from the loop, starting at the registry's last added rail.
    virtual void GeneratePlane() = 0;
    // Makes room, with a new grid, for the surface of any loop a grid of that size has in play,
    // so that a rebuild after a capture does not reach the heap.
    virtual void Prepare(std::int32_t sizeX, std::int32_t sizeY) {
        (void)sizeX;
        (void)sizeY;
    }
    // The renderer's material for the surface, by name.
    virtual void SetMaterial(const std::string& material) = 0;
};

}  // namespace rr
