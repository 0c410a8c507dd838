/*
 * Keeps a copy of the last created grid and, at each wave start, works out the loop's reach from
 * it, the wave number and the count of pending cells. That one reach then goes to each store of
 * the field and to the field's save. A wave start heard before the first grid would measure
 * against a default GridData.
 */
#include "app/LoopRoom.h"

#include "app/FieldContainer.h"
#include "enemies/IWaveController.h"
#include "field/SaveFieldDataController.h"

namespace rr {

LoopRoom::LoopRoom(FieldContainer& field, SaveFieldDataController& saveField,
                   IWaveController& waveController)
    : field_(field), saveField_(saveField) {
    subscriptions_.Add(field.gridCreator->onGridCreated().Subscribe(
        [this](const GridData& grid) { grid_ = grid; }));
    subscriptions_.Add(waveController.OnWaveStart().Subscribe([this](std::int32_t wave,
                                                                     std::int32_t) {
        MakeRoom(LoopReach::OfWaves(grid_, wave, field_.pendingCellManager->PendingCells().size()));
    }));
}

void LoopRoom::MakeRoom(const LoopReach& reach) {
    reach_ = reach;
    field_.railManager->MakeRoomForLoop(reach_.cells);
    field_.fieldModifier->MakeRoomForLoop(reach_);
    field_.playerCellsStorage->MakeRoomForLoop(reach_);
    field_.borderCellStorage->MakeRoomForLoop(reach_);
    field_.fakeCellStorage->MakeRoomForLoop(reach_);
    field_.pendingCellManager->MakeRoomForLoop(reach_);
    saveField_.MakeRoomForLoop(reach_);
}

}  // namespace rr
