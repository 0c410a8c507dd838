#pragma once

#include <cstdint>

#include "field/GridData.h"
#include "field/LoopReach.h"
#include "platform/Subscription.h"

namespace rr {

class FieldContainer;
class IWaveController;
class SaveFieldDataController;

// Makes room for everything that grows with the loop (rails and their pieces, the territory,
// the border, planned and pending cells, the field's records) as far as the loop can reach
// until the wave that starts is over. A wave starts with a level, and at the end of the wave
// before it, in a frame that saves anyway, so no frame of play reaches the heap for the loop,
// and a large grid with a small loop costs what the loop needs, not what the grid could hold.
class LoopRoom {
  public:
    LoopRoom(FieldContainer& field, SaveFieldDataController& saveField,
             IWaveController& waveController);
    LoopRoom(const LoopRoom&) = delete;
    LoopRoom& operator=(const LoopRoom&) = delete;

    // Makes room for everything that grows with a loop of that reach.
    void MakeRoom(const LoopReach& reach);
    // The reach room was last made for.
    const LoopReach& Reach() const { return reach_; }

  private:
    FieldContainer& field_;
    SaveFieldDataController& saveField_;
    GridData grid_;
    LoopReach reach_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
