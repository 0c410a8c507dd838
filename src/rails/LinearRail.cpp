#include "rails/LinearRail.h"

#include <utility>

#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/PictureLook.h"

namespace rr {

LinearRail::LinearRail(SceneNode& node, SceneNode& spriteContainer, SceneNode& wallContainer,
                       Curve animCurve, ITweenService& tweens)
    : BaseRail(RailType::Straight, node, spriteContainer, wallContainer, std::move(animCurve),
               tweens) {}

std::unique_ptr<LinearRail> LinearRail::Make(ISceneGraph& sceneGraph, ITweenService& tweens,
                                             const RailPieceTemplate& pieceTemplate,
                                             SceneNode* parent) {
    SceneNode* node = sceneGraph.CreateNode("LinearRail", parent);
    node->SetLocalScale(pieceTemplate.scale);
    SceneNode* sprites = sceneGraph.CreateNode("spriteContainer", node);
    // The track itself is part of the piece's mesh; its flat picture would stand upright, so
    // it is kept but not drawn.
    sprites->Add<PictureLook>(pieceTemplate.trackPicture).shown = false;
    SceneNode* walls = sceneGraph.CreateNode("wallContainer", node);
    walls->Add<MeshLook>(pieceTemplate.wallMesh);
    return std::make_unique<LinearRail>(*node, *sprites, *walls, pieceTemplate.animCurve, tweens);
}

}  // namespace rr
