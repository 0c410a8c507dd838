/*
 * Builds each mesh with a MeshBuilder of its own, so calls share no state. The single shapes fill
 * slot 0; the sleeper joins scaled boxes in two slots.
 */
#include "engine/render/ProceduralMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace rr::ProceduralMeshes {

SlottedMesh Box() {
    MeshBuilder builder;
    builder.AddBox(0);
    return builder.Build();
}

SlottedMesh Cylinder(unsigned segments) {
    MeshBuilder builder;
    builder.AddCylinder(0, segments);
    return builder.Build();
}

SlottedMesh Cone(unsigned segments) {
    MeshBuilder builder;
    builder.AddCone(0, segments);
    return builder.Build();
}

SlottedMesh Sphere(unsigned rings, unsigned segments) {
    MeshBuilder builder;
    builder.AddSphere(0, rings, segments);
    return builder.Build();
}

SlottedMesh Quad() {
    MeshBuilder builder;
    builder.AddQuad(0);
    return builder.Build();
}

SlottedMesh RailSleeper() {
    MeshBuilder builder;
    const glm::mat4 one(1.0f);
    // The box is scaled first and then moved, so it spans y from 0 to 0.08.
    builder.AddBox(0, glm::scale(glm::translate(one, {0.0f, 0.04f, 0.0f}), {0.8f, 0.08f, 0.18f}));
    for (const float x : {-0.25f, 0.25f}) {
        // Spans y from 0.08 to 0.14, so the bars rest on the sleeper, and one unit along z.
        builder.AddBox(1, glm::scale(glm::translate(one, {x, 0.11f, 0.0f}), {0.06f, 0.06f, 1.0f}));
    }
    return builder.Build();
}

}  // namespace rr::ProceduralMeshes
