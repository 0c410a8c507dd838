#pragma once

#include <cstdint>

namespace rr {

// What a train look covers of the ground, seen from above, measured from the point on the track
// the look is placed at, facing the way the train runs. The looks are built inside it, and the
// check that neighbours one rail apart never touch on a corner reads the same figures.
struct CarriageFootprint {
    // Across the track.
    float width;
    // From the placed point back to the rear end, and forward to the front end.
    float rear;
    float front;
    // All four corners are rounded with this radius: on a corner the next look turns away from
    // this one, and square corners would cut into it.
    float cornerRadius;
    // The middle of each wheel from the middle line, and the rear and front axles.
    float wheelX;
    float rearWheelZ;
    float frontWheelZ;

    static constexpr float kWheelRadius = 0.09f;
    static constexpr float kWheelThickness = 0.08f;
    // The segments of a whole round corner; the looks round their corners with these.
    static constexpr std::uint32_t kCornerSegments = 16;

    constexpr float Length() const { return rear + front; }
    constexpr float MiddleZ() const { return (front - rear) * 0.5f; }
};

// A carriage's body is nearly as long as it is wide: carriages one rail apart stand only
// 0.71 cells apart where the loop turns.
inline constexpr CarriageFootprint kCarriageFootprint{0.62f, 0.33f,  0.33f, 0.28f,
                                                      0.2f,  -0.14f, 0.14f};
// The engine reaches further forward, where nothing follows it, than back to its carriages.
inline constexpr CarriageFootprint kTrainHeadFootprint{0.62f, 0.28f, 0.55f, 0.2f,
                                                       0.2f,  -0.1f, 0.3f};

}  // namespace rr
