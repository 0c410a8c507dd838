#pragma once

#include "rails/RailPieceTemplate.h"
#include "scenery/PropsSettings.h"

namespace rr {

// The designer-set members of the field's scene objects.
struct FieldSettings {
    RailPieceTemplate straightPiece;
    RailPieceTemplate cornerPiece;
    PropsSettings props;
    // Height of the territory surface above the ground plane.
    float zonePlaneHeight = 0.01f;
};

}  // namespace rr
