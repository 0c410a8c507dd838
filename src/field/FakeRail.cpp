/*
 * Sets the neighbour pointer and its recorded index together; with no neighbour the index becomes
 * (-9999, -9999).
 */
#include "field/FakeRail.h"

#include "rails/IRailData.h"

namespace rr {

FakeRail::FakeRail(IRailData* neighbourRail, Vec3 position, Int2 index)
    : position(position), index(index) {
    SetNeighbourRail(neighbourRail);
}

void FakeRail::SetNeighbourRail(IRailData* rail) {
    neighbourRail_ = rail;
    neighbourRailIndex = rail ? rail->Index() : kNoNeighbourIndex;
}

}  // namespace rr
