#include "main/GameLooks.h"

// Only built with the desktop backend, which the renderer and the window come from.
#if RAILRING_HAS_DESKTOP

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "main/LookColours.h"
#include "train/CarriageFootprint.h"

namespace rr {
namespace {

using glm::mat4;
using glm::vec3;

const mat4 kOne(1.0f);

// A solid placed at a centre with a size and a turn about y, in degrees.
mat4 At(const vec3& centre, const vec3& size, float yawDeg = 0.0f) {
    mat4 m = glm::translate(kOne, centre);
    if (yawDeg != 0.0f)
        m = glm::rotate(m, glm::radians(yawDeg), vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(m, size);
}

// A solid turned about x (to lay a cylinder along z) before it is placed.
mat4 AtAlongZ(const vec3& centre, const vec3& size) {
    return glm::scale(
        glm::rotate(glm::translate(kOne, centre), glm::radians(90.0f), vec3(1.0f, 0.0f, 0.0f)),
        size);
}

// Gives every vertex of slot s the colour colours[s]; slots past the list stay white.
SlottedMesh Painted(MeshBuilder& builder, std::initializer_list<Color> colours) {
    SlottedMesh result = builder.Build();
    MeshData& mesh = result.mesh;
    mesh.colors.assign(mesh.positions.size(), Color{});
    const std::vector<Color> list(colours);
    for (std::size_t s = 0; s < result.slots.size() && s < list.size(); ++s) {
        const SlotRange& range = result.slots[s];
        for (std::uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i)
            mesh.colors[mesh.indices[i]] = list[s];
    }
    return result;
}

// The camera looks down on the field from its offset, about 56 degrees above the horizon, and
// no ray of its view runs lower than about 30 degrees; the looks that only turn about the
// vertical leave out what faces down more steeply than a view 20 degrees up could see.
constexpr float kLowestView = 20.0f;

const Color kWhite{1.0f, 1.0f, 1.0f};
const Color kIron{0.22f, 0.23f, 0.26f};
const Color kSteel{0.62f, 0.64f, 0.68f};
const Color kWood{0.48f, 0.32f, 0.18f};
const Color kGravel{0.55f, 0.52f, 0.48f};
const Color kStone{0.72f, 0.70f, 0.66f};

// Four wheels under a look, where its footprint puts them.
void AddWheels(MeshBuilder& b, std::uint32_t slot, const CarriageFootprint& f) {
    const float diameter = 2.0f * CarriageFootprint::kWheelRadius;
    for (const float x : {-f.wheelX, f.wheelX}) {
        // Turned a quarter about z, a wheel's top cap faces -x: only the cap on the outer
        // side shows, the inner one faces in under the body.
        const std::uint8_t outer = x < 0.0f ? MeshBuilder::kTopCap : MeshBuilder::kBottomCap;
        for (const float z : {f.rearWheelZ, f.frontWheelZ}) {
            b.AddCylinder(
                slot, 10,
                glm::scale(
                    glm::rotate(
                        glm::translate(kOne, vec3(x, CarriageFootprint::kWheelRadius + 0.01f, z)),
                        glm::radians(90.0f), vec3(0.0f, 0.0f, 1.0f)),
                    vec3(diameter, CarriageFootprint::kWheelThickness, diameter)),
                outer);
        }
    }
}

// A block with rounded corners inside a footprint, inset from its outline, between heights y0
// and y1. Its corners are rounded about the same centres as the footprint's, so the block stays
// inside it however far it is inset. A block cut short at the front (toZ below the front end)
// still keeps its rear corners on those centres, and is never shorter than its two roundings.
// Whether a block's top shows: not where it lies inside a wider block set on it.
enum class Top : std::uint8_t { Shown, Hidden };

void AddRoundedBlock(MeshBuilder& b, std::uint32_t slot, const CarriageFootprint& f, float inset,
                     float y0, float y1, float toZ, Top top = Top::Shown) {
    const float r = f.cornerRadius - inset;
    const float halfWidth = f.width * 0.5f - inset;
    const float rear = -f.rear + inset;
    const float front = std::max(std::min(toZ, f.front - inset), rear + 2.0f * r);
    // One extruded outline: its corners stand where the footprint's do, so the look draws the
    // outline the overlap check reads. The camera looks down on the train, and the blocks sit
    // on one another or over the wheels, so no block needs an underside.
    MeshBuilder::RoundedSlab slab;
    slab.halfWidth = halfWidth;
    slab.rear = rear;
    slab.front = front;
    slab.radius = r;
    slab.bottom = y0;
    slab.top = y1;
    slab.cornerSegments = CarriageFootprint::kCornerSegments / 4;
    slab.topCap = top == Top::Shown;
    slab.bottomCap = false;
    b.AddRoundedSlab(slot, slab);
}

// The same, the whole length of the footprint.
void AddRoundedBlock(MeshBuilder& b, std::uint32_t slot, const CarriageFootprint& f, float inset,
                     float y0, float y1, Top top = Top::Shown) {
    AddRoundedBlock(b, slot, f, inset, y0, y1, f.front, top);
}

SlottedMesh TrainHead() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    const CarriageFootprint& f = kTrainHeadFootprint;
    // Slot 0: the red boiler and cab; slot 1: iron parts; slot 2: the brass lamp. The cab sits
    // over the rear, as short as its rounded corners allow; the boiler runs on ahead of it.
    AddRoundedBlock(b, 0, f, 0.02f, 0.13f, 0.47f, 0.0f);
    b.AddCylinder(0, 14, AtAlongZ({0.0f, 0.38f, 0.22f}, {0.46f, 0.5f, 0.46f}));
    AddRoundedBlock(b, 0, f, 0.05f, 0.47f, 0.77f, 0.0f);
    AddRoundedBlock(b, 1, f, 0.0f, 0.77f, 0.83f, 0.0f);
    AddRoundedBlock(b, 1, f, 0.06f, 0.11f, 0.21f);
    // The chimney's foot is inside the boiler; the cone in front stands on its base.
    b.AddCylinder(1, 10, At({0.0f, 0.72f, 0.32f}, {0.14f, 0.26f, 0.14f}), MeshBuilder::kTopCap);
    b.AddCone(1, 10, At({0.0f, 0.2f, 0.5f}, {0.46f, 0.16f, 0.08f}), false);
    AddWheels(b, 1, f);
    b.AddSphere(2, 5, 8, At({0.0f, 0.42f, 0.47f}, {0.14f, 0.14f, 0.1f}));
    return Painted(b, {{0.84f, 0.18f, 0.14f}, kIron, {1.0f, 0.86f, 0.35f}});
}

SlottedMesh Carriage() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    const CarriageFootprint& f = kCarriageFootprint;
    // Slots 0 and 1 take the level colour (the trim a darker shade of it); slot 2 is iron. The
    // roof trim is the footprint itself; the body and the lower trim stand a little inside it.
    // The body's top lies inside the roof trim and the iron base's under the lower trim.
    AddRoundedBlock(b, 0, f, 0.03f, 0.15f, 0.45f, Top::Hidden);
    AddRoundedBlock(b, 1, f, 0.0f, 0.445f, 0.495f);
    AddRoundedBlock(b, 1, f, 0.01f, 0.16f, 0.22f);
    AddRoundedBlock(b, 2, f, 0.08f, 0.08f, 0.16f, Top::Hidden);
    AddWheels(b, 2, f);
    return Painted(b, {kWhite, {0.62f, 0.62f, 0.62f}, kIron});
}

SlottedMesh CannonMesh() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    // Slot 0: the barrel, slot 1: the turret, slot 2: the band in the level colour. The barrel
    // points along +z, where the fire point sits. Laid along z a cylinder's top cap faces +z:
    // the barrel's ends lie inside the turret and the muzzle ring, the band's back inside the
    // turret, and the base is seen from above only. The barrel and its rings are a few pixels
    // across even on the smallest field: eight pieces round them look as round as twelve.
    b.AddCylinder(0, 8, AtAlongZ({0.0f, 0.0f, 0.22f}, {0.13f, 0.46f, 0.13f}), MeshBuilder::kNoCaps);
    b.AddCylinder(0, 8, AtAlongZ({0.0f, 0.0f, 0.43f}, {0.17f, 0.06f, 0.17f}));
    b.AddSphere(1, 6, 10, At({0.0f, 0.0f, 0.0f}, {0.34f, 0.28f, 0.34f}));
    b.AddCylinder(1, 12, At({0.0f, -0.08f, 0.0f}, {0.4f, 0.08f, 0.4f}), MeshBuilder::kTopCap);
    b.AddCylinder(2, 8, AtAlongZ({0.0f, 0.0f, 0.1f}, {0.16f, 0.07f, 0.16f}), MeshBuilder::kTopCap);
    return Painted(b, {kIron, {0.5f, 0.52f, 0.56f}, kWhite});
}

SlottedMesh Zombie() {
    MeshBuilder b;
    // Slot 0 takes the wave's colour (skin and shirt in two shades); slot 1: eyes; slot 2:
    // trousers; slot 3: the outline. It faces +z with its arms held out, 1 unit tall.
    // A zombie leans into its strikes and falls on its back when it dies, so every face of a
    // part may show but the legs' tops, which are inside the body.
    struct Part {
        std::uint32_t slot;
        vec3 centre;
        vec3 size;
        std::uint8_t faces;
    };
    const std::uint8_t all = MeshBuilder::kAllFaces;
    const auto leg = static_cast<std::uint8_t>(MeshBuilder::kAllFaces & ~MeshBuilder::kPlusY);
    const Part parts[] = {
        {0, {0.0f, 0.6f, 0.0f}, {0.34f, 0.34f, 0.2f}, all},
        {0, {0.0f, 0.88f, 0.02f}, {0.24f, 0.22f, 0.22f}, all},
        {0, {-0.22f, 0.7f, 0.16f}, {0.09f, 0.09f, 0.36f}, all},
        {0, {0.22f, 0.7f, 0.16f}, {0.09f, 0.09f, 0.36f}, all},
        {2, {-0.09f, 0.22f, 0.0f}, {0.13f, 0.44f, 0.15f}, leg},
        {2, {0.09f, 0.22f, 0.0f}, {0.13f, 0.44f, 0.15f}, leg},
    };
    for (const Part& p : parts)
        b.AddBox(p.slot, At(p.centre, p.size), p.faces);
    // The eyes stand out of the face by a hair, their backs inside the head; their sides show
    // on a zombie seen side on.
    const auto eye = static_cast<std::uint8_t>(MeshBuilder::kAllFaces & ~MeshBuilder::kMinusZ);
    for (const float x : {-0.06f, 0.06f})
        b.AddBox(1, At({x, 0.9f, 0.135f}, {0.05f, 0.04f, 0.02f}), eye);
    // The outline: each part again, a little larger and turned inside out (mirrored, so its
    // faces wind the other way). Back faces are culled, so only its far side shows, as a dark
    // rim round the zombie's shape wherever it meets the ground behind.
    const float rim = 0.05f;
    const mat4 inside = glm::scale(kOne, vec3(-1.0f, 1.0f, 1.0f));
    for (const Part& p : parts)
        b.AddBox(3, At(p.centre, p.size + vec3(2.0f * rim)) * inside);
    return Painted(
        b, {kWhite, {0.95f, 0.9f, 0.2f}, {0.25f, 0.22f, 0.3f}, LookColours::kZombieOutline});
}

SlottedMesh ProjectileMesh() {
    MeshBuilder b;
    b.AddSphere(0, 5, 8, At({0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.26f}));
    return Painted(b, {{1.0f, 0.9f, 0.45f}});
}

// The track of a straight piece along z: gravel bed, four sleepers, two rails and low kerbs on
// both sides. The camera looks down on the track, so nothing has an underside, and the rails
// run on into the next piece's, so their ends are left out too.
void AddStraightTrack(MeshBuilder& b) {
    b.AddBox(3, At({0.0f, 0.015f, 0.0f}, {0.8f, 0.03f, 1.0f}), MeshBuilder::kNoBottom);
    for (int i = 0; i < 4; ++i) {
        const float z = -0.375f + 0.25f * static_cast<float>(i);
        b.AddBox(0, At({0.0f, 0.05f, z}, {0.72f, 0.05f, 0.12f}), MeshBuilder::kNoBottom);
    }
    const auto sides = static_cast<std::uint8_t>(MeshBuilder::kNoBottom & ~MeshBuilder::kPlusZ &
                                                 ~MeshBuilder::kMinusZ);
    for (const float x : {-0.2f, 0.2f})
        b.AddBox(1, At({x, 0.1f, 0.0f}, {0.05f, 0.06f, 1.0f}), sides);
    for (const float x : {-0.45f, 0.45f})
        b.AddBox(2, At({x, 0.06f, 0.0f}, {0.08f, 0.12f, 1.0f}), MeshBuilder::kNoBottom);
}

// A corner from the cell's -z edge to its +x edge: an arc round the cell corner (0.5, -0.5).
// The wall runs round the outside of the bend, or, inverted, round the inside. Each part is
// one bar bent round the arc; four straight pieces to a quarter turn are as round as six at a
// cell's size on the screen, and a bar shows fewer faces than a row of boxes.
void AddCornerTrack(MeshBuilder& b, bool inverted) {
    const vec3 centre(0.5f, 0.0f, -0.5f);
    MeshBuilder::ArcBar bar;
    bar.centre = centre;
    // 180 degrees points along -x from the centre, 90 along +z.
    bar.angle0 = glm::radians(180.0f);
    bar.angle1 = glm::radians(90.0f);
    const auto add = [&](std::uint32_t slot, float radius, float width, float bottom, float top,
                         bool capped) {
        bar.inner = radius - width * 0.5f;
        bar.outer = radius + width * 0.5f;
        bar.bottom = bottom;
        bar.top = top;
        bar.capped = capped;
        b.AddArcBar(slot, bar);
    };
    add(3, 0.5f, 0.144f, 0.0f, 0.03f, false);
    add(0, 0.5f, 0.12f, 0.025f, 0.075f, true);
    for (const float r : {0.3f, 0.7f})
        add(1, r, 0.05f, 0.07f, 0.13f, false);
    if (inverted) {
        b.AddCylinder(2, 10, At(centre + vec3(-0.08f, 0.1f, 0.08f), {0.16f, 0.2f, 0.16f}),
                      MeshBuilder::kTopCap);
    } else {
        add(2, 0.95f, 0.08f, 0.0f, 0.12f, true);
        b.AddBox(2, At({-0.45f, 0.06f, 0.45f}, {0.1f, 0.12f, 0.1f}), MeshBuilder::kNoBottom);
    }
}

SlottedMesh Rail(bool corner, bool inverted) {
    MeshBuilder b;
    if (corner)
        AddCornerTrack(b, inverted);
    else
        AddStraightTrack(b);
    return Painted(b, {kWood, kSteel, kStone, kGravel});
}

const Color kLeaf{0.22f, 0.52f, 0.2f};
const Color kBark{0.42f, 0.28f, 0.16f};

SlottedMesh Tree() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    // Seen from above: no base shows, and the trunk's top is inside the lower cone.
    b.AddCone(0, 10, At({0.0f, 1.0f, 0.0f}, {0.9f, 0.9f, 0.9f}), false);
    b.AddCone(0, 10, At({0.0f, 1.5f, 0.0f}, {0.7f, 0.8f, 0.7f}), false);
    b.AddCylinder(1, 8, At({0.0f, 0.3f, 0.0f}, {0.18f, 0.6f, 0.18f}), MeshBuilder::kNoCaps);
    return Painted(b, {kLeaf, kBark});
}

SlottedMesh Bush() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    b.AddSphere(0, 5, 8, At({0.0f, 0.25f, 0.0f}, {0.6f, 0.45f, 0.6f}));
    b.AddSphere(0, 5, 8, At({0.25f, 0.2f, 0.1f}, {0.4f, 0.35f, 0.4f}));
    b.AddSphere(1, 4, 6, At({-0.1f, 0.42f, 0.2f}, {0.1f, 0.1f, 0.1f}));
    return Painted(b, {{0.3f, 0.6f, 0.25f}, {0.85f, 0.2f, 0.25f}});
}

SlottedMesh Rock() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    b.AddSphere(0, 4, 7, At({0.0f, 0.15f, 0.0f}, {0.7f, 0.42f, 0.55f}, 20.0f));
    b.AddSphere(1, 4, 6, At({0.28f, 0.1f, 0.15f}, {0.3f, 0.22f, 0.28f}));
    return Painted(b, {{0.55f, 0.55f, 0.56f}, {0.45f, 0.44f, 0.42f}});
}

SlottedMesh Cactus() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    // Upright, seen from above: no underside shows.
    b.AddCylinder(0, 10, At({0.0f, 0.55f, 0.0f}, {0.26f, 1.1f, 0.26f}), MeshBuilder::kTopCap);
    b.AddSphere(0, 4, 8, At({0.0f, 1.1f, 0.0f}, {0.26f, 0.2f, 0.26f}));
    b.AddCylinder(0, 8, At({0.22f, 0.6f, 0.0f}, {0.14f, 0.4f, 0.14f}), MeshBuilder::kTopCap);
    b.AddCylinder(0, 8, At({-0.2f, 0.45f, 0.0f}, {0.14f, 0.3f, 0.14f}), MeshBuilder::kTopCap);
    b.AddSphere(1, 4, 6, At({0.0f, 1.22f, 0.0f}, {0.1f, 0.08f, 0.1f}));
    return Painted(b, {{0.32f, 0.6f, 0.3f}, {0.95f, 0.45f, 0.6f}});
}

SlottedMesh Skull() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    b.AddSphere(0, 6, 10, At({0.0f, 0.2f, 0.0f}, {0.4f, 0.36f, 0.44f}));
    b.AddBox(0, At({0.0f, 0.08f, 0.14f}, {0.22f, 0.12f, 0.14f}));
    for (const float x : {-0.08f, 0.08f})
        b.AddSphere(1, 4, 6, At({x, 0.22f, 0.19f}, {0.1f, 0.1f, 0.06f}));
    return Painted(b, {{0.92f, 0.9f, 0.82f}, {0.12f, 0.1f, 0.1f}});
}

SlottedMesh Crystal() {
    MeshBuilder b;
    b.LeaveOutFacingDown(kLowestView);
    b.AddCone(0, 5, At({0.0f, 0.5f, 0.0f}, {0.3f, 1.0f, 0.3f}), false);
    b.AddCone(0, 5, At({0.2f, 0.3f, 0.1f}, {0.2f, 0.6f, 0.2f}, 30.0f), false);
    b.AddCone(1, 5, At({-0.16f, 0.25f, -0.08f}, {0.18f, 0.5f, 0.18f}, 60.0f), false);
    b.AddSphere(1, 3, 6, At({0.0f, 0.03f, 0.0f}, {0.5f, 0.08f, 0.5f}));
    return Painted(b, {{0.7f, 0.5f, 0.95f}, {0.45f, 0.85f, 0.9f}});
}

SlottedMesh Ground() {
    MeshBuilder b;
    b.AddQuad(0, At({0.0f, 0.0f, 0.0f}, {600.0f, 1.0f, 600.0f}));
    return Painted(b, {kWhite});
}

// A flat tile a little smaller than a cell, so the grid's lines show between enemy cells.
SlottedMesh EnemyTile() {
    MeshBuilder b;
    b.AddQuad(0, At({0.0f, 0.0f, 0.0f}, {0.94f, 1.0f, 0.94f}));
    return Painted(b, {kWhite});
}

// A raised frame round the inside of a border cell, with a stake at each corner, so the cells
// zombies come from stand out from the ground beyond. It lies on the ground: no undersides.
SlottedMesh BorderMark() {
    MeshBuilder b;
    const float edge = 0.4f;
    // The bars' ends are inside the stakes.
    const auto alongZ = static_cast<std::uint8_t>(MeshBuilder::kNoBottom & ~MeshBuilder::kPlusZ &
                                                  ~MeshBuilder::kMinusZ);
    const auto alongX = static_cast<std::uint8_t>(MeshBuilder::kNoBottom & ~MeshBuilder::kPlusX &
                                                  ~MeshBuilder::kMinusX);
    for (const float s : {-edge, edge}) {
        b.AddBox(0, At({s, 0.015f, 0.0f}, {0.07f, 0.03f, 2.0f * edge + 0.07f}), alongZ);
        b.AddBox(0, At({0.0f, 0.015f, s}, {2.0f * edge + 0.07f, 0.03f, 0.07f}), alongX);
    }
    for (const float x : {-edge, edge}) {
        for (const float z : {-edge, edge})
            b.AddBox(0, At({x, 0.06f, z}, {0.09f, 0.12f, 0.09f}), MeshBuilder::kNoBottom);
    }
    return Painted(b, {kWhite});
}

// A capture flag's pole, a unit tall and a unit across before the flag scales it to a thin
// rod a pixel or two wide: six sides are as round as sixteen at that width, and it stands in
// the ground, so it has no underside.
SlottedMesh FlagPole() {
    MeshBuilder b;
    b.AddCylinder(0, 6, glm::mat4(1.0f), MeshBuilder::kTopCap);
    return Painted(b, {kWhite});
}

// A ring with a mark in its middle, drawn on an inverted corner.
std::vector<std::uint8_t> InvertedMarkPixels(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 0);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const bool ring = r > 0.55f && r < 0.8f;
            const bool dot = r < 0.25f;
            if (!ring && !dot)
                continue;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = 250;
            p[1] = 200;
            p[2] = 60;
            p[3] = 220;
        }
    }
    return rgba;
}

}  // namespace

void RegisterGameLooks(Renderer& renderer) {
    using namespace LookNames;
    renderer.RegisterBackdrop(kGround, Ground());
    renderer.RegisterMesh(kEnemyTile, EnemyTile());
    renderer.RegisterMesh(kBorderMark, BorderMark());
    renderer.RegisterMesh(kFlagPole, FlagPole());
    renderer.RegisterMesh(kTrainHead, TrainHead());
    renderer.RegisterMesh(kCarriage, Carriage());
    renderer.RegisterMesh(kCannon, CannonMesh());
    renderer.RegisterMesh(kZombie, Zombie());
    renderer.RegisterMesh(kProjectile, ProjectileMesh());
    renderer.RegisterMesh(kRailStraight, Rail(false, false));
    renderer.RegisterMesh(kRailCorner, Rail(true, false));
    renderer.RegisterMesh(kRailCornerInverted, Rail(true, true));
    renderer.RegisterMesh("tree", Tree());
    renderer.RegisterMesh("bush", Bush());
    renderer.RegisterMesh("rock", Rock());
    renderer.RegisterMesh("cactus", Cactus());
    renderer.RegisterMesh("skull", Skull());
    renderer.RegisterMesh("crystal", Crystal());
    // The ground's tiles and marks, the track and the props stand still between captures: the
    // renderer keeps them as a picture while they do.
    for (const char* still :
         {kEnemyTile, kBorderMark, kRailStraight, kRailCorner, kRailCornerInverted, "tree", "bush",
          "rock", "cactus", "skull", "crystal"})
        renderer.MarkStill(still);

    const int markSize = 32;
    const std::vector<std::uint8_t> mark = InvertedMarkPixels(markSize);
    renderer.RegisterTexture(kRailInvertedPicture, markSize, markSize, mark.data());

    ParticleStyle hit;
    hit.count = 16;
    hit.lifetime = 0.4f;
    hit.speed = 3.5f;
    hit.startSize = 0.3f;
    hit.endSize = 0.06f;
    hit.startColor = Color(1.0f, 0.9f, 0.5f, 1.0f);
    hit.endColor = Color(0.9f, 0.2f, 0.1f, 0.0f);
    hit.flash = true;
    renderer.RegisterParticleStyle("hit", hit);

    ParticleStyle muzzle;
    muzzle.count = 8;
    muzzle.lifetime = 0.14f;
    muzzle.speed = 4.0f;
    muzzle.spreadDegrees = 25.0f;
    muzzle.startSize = 0.28f;
    muzzle.endSize = 0.05f;
    muzzle.startColor = Color(1.0f, 0.95f, 0.7f, 1.0f);
    muzzle.endColor = Color(1.0f, 0.5f, 0.1f, 0.0f);
    muzzle.gravity = Vec3(0.0f);
    muzzle.flash = true;
    renderer.RegisterParticleStyle("muzzleFlash", muzzle);
    renderer.RegisterParticleStyle("muzzle", muzzle);
}

}  // namespace rr

#endif  // RAILRING_HAS_DESKTOP
