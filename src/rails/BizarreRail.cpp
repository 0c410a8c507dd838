/*
 * Builds the corner piece and switches it between its two looks. Make assembles the node tree from
 * the template and hands its parts to the constructor, which starts the piece uninverted. From
 * then on SetIsInverted, also reached through the base's SetData, keeps flag, picture and walls in
 * step.
 */
#include "rails/BizarreRail.h"

#include <utility>

#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/PictureLook.h"
#include "platform/Rotation.h"

namespace rr {

BizarreRail::BizarreRail(SceneNode& node, SceneNode& spriteContainer, SceneNode& wall,
                         SceneNode& wallInverted, PictureLook& invertedImage, Curve animCurve,
                         ITweenService& tweens)
    : BaseRail(RailType::Cone, node, spriteContainer, wall, std::move(animCurve), tweens),
      wall_(&wall),
      wallInverted_(&wallInverted),
      invertedImage_(&invertedImage) {
    // A virtual call in the base constructor would not reach this override, so the first switch
    // happens here, once the three pointers are set.
    SetIsInverted(false);
}

std::unique_ptr<BizarreRail> BizarreRail::Make(ISceneGraph& sceneGraph, ITweenService& tweens,
                                               const RailPieceTemplate& pieceTemplate,
                                               SceneNode* parent) {
    SceneNode* node = sceneGraph.CreateNode("BizareRail", parent);
    // Must come before the piece is constructed below: the base constructor reads this scale as
    // the one the appear animation grows to.
    node->SetLocalScale(pieceTemplate.scale);
    SceneNode* sprites = sceneGraph.CreateNode("spriteContainer", node);
    // The track itself is part of the piece's mesh; its flat picture would stand upright, so
    // it is kept but not drawn.
    sprites->Add<PictureLook>(pieceTemplate.trackPicture).shown = false;
    SceneNode* image = sceneGraph.CreateNode("invertedImage", sprites);
    // The inverted corner's picture lies flat, just above the track.
    image->SetLocalRotation(Rotation::Euler(90.0f, 0.0f, 0.0f));
    image->SetLocalPosition(Vec3(0.0f, 0.16f, 0.0f));
    image->SetLocalScale(Vec3(0.7f));
    PictureLook& imageLook = image->Add<PictureLook>(pieceTemplate.invertedPicture);
    SceneNode* wall = sceneGraph.CreateNode("wall", node);
    wall->Add<MeshLook>(pieceTemplate.wallMesh);
    SceneNode* wallInverted = sceneGraph.CreateNode("wallInverted", node);
    wallInverted->Add<MeshLook>(pieceTemplate.wallInvertedMesh);
    return std::make_unique<BizarreRail>(*node, *sprites, *wall, *wallInverted, imageLook,
                                         pieceTemplate.animCurve, tweens);
}

void BizarreRail::SetIsInverted(bool inverted) {
    isInverted_ = inverted;
    invertedImage_->shown = inverted;
    wall_->SetActive(!inverted);
    wallInverted_->SetActive(inverted);
    // For a piece that is not animated, SetData resets the scale of wallContainer_ after this
    // call, so it must already point at the wall now shown.
    wallContainer_ = inverted ? wallInverted_ : wall_;
}

}  // namespace rr
