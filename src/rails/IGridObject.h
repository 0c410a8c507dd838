#pragma once

namespace rr {

// Marks the things that sit on one grid cell: rail data and the drawn rail pieces.
class IGridObject {
  public:
    virtual ~IGridObject() = default;
};

}  // namespace rr
