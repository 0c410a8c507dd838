#pragma once

#include "platform/Int2.h"
#include "rails/IGridObject.h"
#include "rails/RailType.h"

namespace rr {

class SceneNode;

// A drawn rail piece as the rail registry and the rail-piece fabric see it.
class IMonoRail : public IGridObject {
  public:
    ~IMonoRail() override = default;
    virtual bool IsInverted() const = 0;
    // A corner piece switches its walls and its inverted picture with the flag.
    virtual void SetIsInverted(bool inverted) = 0;
    // The piece's own node, which carries the whole placement and turn of the piece.
    virtual SceneNode* transform() const = 0;
    virtual RailType GetRailType() const = 0;
    // Shows the piece for the rail on cell index; a piece for a newly built rail grows in
    // with the appear animation, one for a restored rail is shown as it is.
    virtual void SetData(bool inverted, bool animated, Int2 index) = 0;
};

}  // namespace rr
