#pragma once

#include <memory>

#include "rails/BaseRail.h"
#include "rails/RailPieceTemplate.h"

namespace rr {

class ISceneGraph;

// The straight piece, modelled running along +z; it looks the same inverted or not.
class LinearRail final : public BaseRail {
  public:
    LinearRail(SceneNode& node, SceneNode& spriteContainer, SceneNode& wallContainer,
               Curve animCurve, ITweenService& tweens);

    // Makes a new straight piece under parent: the piece node with a sprite container
    // holding the track picture and a wall container holding the wall.
    static std::unique_ptr<LinearRail> Make(ISceneGraph& sceneGraph, ITweenService& tweens,
                                            const RailPieceTemplate& pieceTemplate,
                                            SceneNode* parent);
};

}  // namespace rr
