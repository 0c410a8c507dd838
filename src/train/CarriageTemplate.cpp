/*
 * Assembles the node tree of one carriage and wires its parts into a MonoTrainCarriage. The result
 * holds plain pointers to the nodes and looks, but owns the MonoCanon. Colours and curves are
 * copied from the settings, while the level is applied later, when a TrainCarriage is built on the
 * object.
 */
#include "train/CarriageTemplate.h"

#include <utility>

#include "combat/MonoCanon.h"
#include "platform/AnimatorParams.h"
#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/TextLook.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

CarriageTemplate::CarriageTemplate(ISceneGraph& sceneGraph, ITweenService& tweens,
                                   CarriageSettings settings)
    : _sceneGraph(sceneGraph), _tweens(tweens), _settings(std::move(settings)) {}

std::unique_ptr<MonoTrainCarriage> CarriageTemplate::Make(SceneNode* parent) const {
    SceneNode* node = _sceneGraph.CreateNode("Carriage", parent);
    auto carriage = std::make_unique<MonoTrainCarriage>(*node, _tweens);
    carriage->coloredMesh = &node->Add<MeshLook>(_settings.bodyMesh, _settings.bodySlotCount);

    SceneNode* label = _sceneGraph.CreateNode("LevelText", node);
    label->SetLocalPosition(_settings.levelTextOffset);
    // This text stands only until OnLevelChange writes the level plus one.
    TextLook& text = label->Add<TextLook>("1");
    text.size = _settings.levelTextSize;
    carriage->leveltext = &text;

    SceneNode* canon = _sceneGraph.CreateNode("Canon", node);
    canon->SetLocalPosition(_settings.canonOffset);
    // The barrel hangs under the base and the fire point under the barrel, so turning the barrel
    // carries the fire point along while the base keeps its heading.
    SceneNode* barrel = _sceneGraph.CreateNode("Barrel", canon);
    carriage->CanonMesh = &barrel->Add<MeshLook>(_settings.canonMesh, _settings.canonSlotCount);
    SceneNode* firePoint = _sceneGraph.CreateNode("FirePoint", barrel);
    firePoint->SetLocalPosition(_settings.firePointOffset);
    carriage->canon = std::make_unique<MonoCanon>(*canon);
    carriage->canon->Canon = barrel;
    carriage->canon->firePoint = firePoint;
    carriage->canon->firePs = &firePoint->Add<ParticleLook>(_settings.muzzleEffect);
    carriage->canon->anim = &canon->Add<AnimatorParams>();

    // OnLevelChange reads these lists, so they must be filled before the first level is set.
    carriage->coloredMaterials = _settings.coloredMaterials;
    carriage->colorsBylevel = _settings.colorsBylevel;
    carriage->AppearCurve = _settings.AppearCurve;
    carriage->PopUpCurve = _settings.PopUpCurve;
    return carriage;
}

}  // namespace rr
