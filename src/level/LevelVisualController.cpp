/*
 * Finds the look of a zone and puts its materials on the ground and the territory. Init must run
 * before the first lookup: until then the map is empty and lookups give the first look in the
 * list.
 */
#include "level/LevelVisualController.h"

#include "platform/MeshLook.h"

namespace rr {

namespace {
// A missing node or one without a MeshLook is skipped, so a zone can load before the territory's
// node is set.
void Dress(SceneNode* node, const ZoneMaterial& material) {
    if (!node)
        return;
    MeshLook* look = node->Get<MeshLook>();
    if (!look)
        return;
    look->SetAllMaterials(material.material);
    for (std::size_t i = 0; i < look->SlotCount(); ++i)
        look->SetColor(i, material.color);
}
}  // namespace

LevelVisualController::LevelVisualController(std::vector<LevelZoneInfo> levelZoneInfos,
                                             SceneNode* plane, SceneNode* splineField)
    : levelZoneInfos_(std::move(levelZoneInfos)), plane_(plane), splineField_(splineField) {}

void LevelVisualController::Init() {
    levelZoneCollection_.clear();
    // The map points into levelZoneInfos_, which must not change afterwards without another Init.
    // With two looks for one type, emplace keeps the first.
    for (const auto& info : levelZoneInfos_)
        levelZoneCollection_.emplace(info.levelZoneType, &info);
}

const LevelZoneInfo& LevelVisualController::GetLevelZoneInfo(LevelZoneType type) const {
    auto it = levelZoneCollection_.find(type);
    if (it != levelZoneCollection_.end())
        return *it->second;
    return levelZoneInfos_.empty() ? fallback_ : levelZoneInfos_.front();
}

const LevelZoneInfo& LevelVisualController::OnLevelLoad(LevelZoneType type) {
    const LevelZoneInfo& info = GetLevelZoneInfo(type);
    Dress(plane_, info.planeMaterial);
    Dress(splineField_, info.playerZoneMaterial);
    return info;
}

}  // namespace rr
