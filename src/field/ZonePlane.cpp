#include "field/ZonePlane.h"

#include <fmt/format.h>

#include "field/IFieldModifier.h"
#include "platform/ILog.h"
#include "platform/ISplineMeshGenerator.h"
#include "platform/MeshLook.h"
#include "rails/IRailData.h"
#include "rails/IRailManager.h"

namespace rr {

ZonePlane::ZonePlane(ISplineMeshGenerator& computer_, MeshLook* meshRenderer_, float height_,
                     ILog& log)
    : height(height_), computer(computer_), meshRenderer(meshRenderer_), _log(log) {}

void ZonePlane::Init(IFieldModifier& fieldModifier, IRailManager& railManager_) {
    railManager = &railManager_;
    _fieldUpdate = fieldModifier.onFieldUpdate().Subscribe([this] { GeneratePlane(); });
}

void ZonePlane::GeneratePlane() {
    GeneratePlane(railManager != nullptr ? railManager->LastAddedRail() : nullptr);
}

// A loop that does not come back to its start (a broken link, or a start rail
// cut off the loop) would walk forever; the walk is bounded by the number of
// rails, and on failure the last good surface stays.
void ZonePlane::GeneratePlane(IRailData* startRail) {
    if (startRail == nullptr) {
        _log.Error("zone plane: no rail to start the territory from");
        return;
    }
    const std::size_t railCount =
        railManager != nullptr ? railManager->railsCollection().size() : 0;
    _points.clear();
    const IRailData* rail = startRail;
    for (std::size_t step = 0; step < railCount && rail != nullptr; ++step) {
        _points.push_back(rail->position() + 0.5f * rail->GetPlayerBorderPoint() +
                          Vec3(0.0f, height, 0.0f));
        rail = rail->NextRail();
        if (rail == startRail) {
            computer.SetPointsAndRebuild(_points);
            return;
        }
    }
    const Int2 start = startRail->Index();
    _log.Error(fmt::format("zone plane: the loop from ({}, {}) is not closed after {} rails",
                           start.x, start.y, _points.size()));
}

void ZonePlane::SetMaterial(const std::string& material) {
    if (meshRenderer != nullptr)
        meshRenderer->SetAllMaterials(material);
}

}  // namespace rr
