#pragma once

#include <memory>

#include "rails/BaseRail.h"
#include "rails/RailPieceTemplate.h"

namespace rr {

class ISceneGraph;
class PictureLook;

// The corner piece, modelled joining the cell's -z edge to its +x edge. An inverted corner
// shows another wall and an extra picture, as its curve is run the other way.
class BizarreRail final : public BaseRail {
  public:
    BizarreRail(SceneNode& node, SceneNode& spriteContainer, SceneNode& wall,
                SceneNode& wallInverted, PictureLook& invertedImage, Curve animCurve,
                ITweenService& tweens);

    // Makes a new corner piece under parent: the piece node with a sprite container
    // holding the track picture and the inverted picture, and the two alternative walls.
    static std::unique_ptr<BizarreRail> Make(ISceneGraph& sceneGraph, ITweenService& tweens,
                                             const RailPieceTemplate& pieceTemplate,
                                             SceneNode* parent);

    void SetIsInverted(bool inverted) override;

    SceneNode* wallNode() const { return wall_; }
    SceneNode* wallInvertedNode() const { return wallInverted_; }
    const PictureLook& invertedImageLook() const { return *invertedImage_; }

  private:
    SceneNode* wall_;
    SceneNode* wallInverted_;
    PictureLook* invertedImage_;
};

}  // namespace rr
