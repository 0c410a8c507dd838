#include "field/FakeRail.h"

#include "rails/IRailData.h"

namespace rr {

FakeRail::FakeRail(IRailData* neighbourRail, Vec3 position_, Int2 index_)
    : position(position_), index(index_) {
    SetNeighbourRail(neighbourRail);
}

void FakeRail::SetNeighbourRail(IRailData* rail) {
    neighbourRail_ = rail;
    neighbourRailIndex = rail ? rail->Index() : kNoNeighbourIndex;
}

}  // namespace rr
