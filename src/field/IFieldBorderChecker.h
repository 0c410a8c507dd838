#pragma once

namespace rr {

class IRailData;

// Marks the enemy cells beyond a rail of the loop as border and the cells on its
// inner side as territory.
class IFieldBorderChecker {
  public:
    virtual ~IFieldBorderChecker() = default;
    virtual void CheckBorders(IRailData& rail) = 0;
};

}  // namespace rr
