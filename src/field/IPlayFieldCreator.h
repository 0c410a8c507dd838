#pragma once

#include <memory>
#include <vector>

#include "field/GridData.h"

namespace rr {

class IRailData;

// Works out the cells of a freshly loaded field from its loop of rails: rail cells,
// the enemy border, and the territory inside the loop.
class IPlayFieldCreator {
  public:
    virtual ~IPlayFieldCreator() = default;
    // The rails come in the order of the saved rail records.
    virtual void CreateField(const std::vector<std::shared_ptr<IRailData>>& rails,
                             const GridData& gridData) = 0;
};

}  // namespace rr
