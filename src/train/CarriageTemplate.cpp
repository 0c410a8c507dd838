/*
 * Builds the node tree of one carriage and wires its parts into a MonoTrainCarriage. The label and
 * the cannon's base hang under the carriage node, the barrel under the base and the fire point
 * under the barrel, so each offset is relative to the part's parent. The carriage gets plain
 * pointers to the looks but its own copies of the colours and curves, so one template can make
 * many carriages.
 */
#include "train/CarriageTemplate.h"

#include <utility>

#include "combat/MonoCannon.h"
#include "platform/AnimatorParams.h"
#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/TextLook.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

CarriageTemplate::CarriageTemplate(ISceneGraph& sceneGraph, ITweenService& tweens,
                                   CarriageSettings settings)
    : sceneGraph_(sceneGraph), tweens_(tweens), settings_(std::move(settings)) {}

std::unique_ptr<MonoTrainCarriage> CarriageTemplate::Make(SceneNode* parent) const {
    SceneNode* node = sceneGraph_.CreateNode("Carriage", parent);
    auto carriage = std::make_unique<MonoTrainCarriage>(*node, tweens_);
    carriage->coloredMesh = &node->Add<MeshLook>(settings_.bodyMesh, settings_.bodySlotCount);

    SceneNode* label = sceneGraph_.CreateNode("LevelText", node);
    label->SetLocalPosition(settings_.levelTextOffset);
    // Level 0 reads as 1, the same text OnLevelChange(0) writes.
    TextLook& text = label->Add<TextLook>("1");
    text.size = settings_.levelTextSize;
    carriage->levelText = &text;

    SceneNode* cannon = sceneGraph_.CreateNode("Canon", node);
    cannon->SetLocalPosition(settings_.cannonOffset);
    // The mesh and the fire point hang on the barrel, so both follow when it turns, without
    // turning the base.
    SceneNode* barrel = sceneGraph_.CreateNode("Barrel", cannon);
    carriage->cannonMesh = &barrel->Add<MeshLook>(settings_.cannonMesh, settings_.cannonSlotCount);
    SceneNode* firePoint = sceneGraph_.CreateNode("FirePoint", barrel);
    firePoint->SetLocalPosition(settings_.firePointOffset);
    carriage->cannon = std::make_unique<MonoCannon>(*cannon);
    carriage->cannon->cannon = barrel;
    carriage->cannon->firePoint = firePoint;
    carriage->cannon->firePs = &firePoint->Add<ParticleLook>(settings_.muzzleEffect);
    carriage->cannon->anim = &cannon->Add<AnimatorParams>();

    carriage->coloredMaterials = settings_.coloredMaterials;
    carriage->colorsByLevel = settings_.colorsByLevel;
    carriage->appearCurve = settings_.appearCurve;
    carriage->popUpCurve = settings_.popUpCurve;
    return carriage;
}

}  // namespace rr
