#pragma once

#include <string>

#include "platform/Curve.h"
#include "platform/Vec.h"

namespace rr {

// The designer data a rail piece is made from: the looks of its parts and the ease of its
// appear animation. The corner-only members are ignored for a straight piece.
struct RailPieceTemplate {
    // The local scale of a new piece, which the appear animation grows it back to.
    Vec3 scale{1.0f, 1.0f, 1.0f};
    std::string trackPicture;
    std::string wallMesh;
    std::string wallInvertedMesh;
    // Drawn only on an inverted corner.
    std::string invertedPicture;
    // The ease of the appear animation, from 0 at the start to 1 at the end.
    Curve animCurve = Curve::FromEase(Ease::Linear);
};

}  // namespace rr
