#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "field/FakeRail.h"
#include "field/GridCell.h"
#include "platform/BlockPool.h"
#include "platform/Int2.h"
#include "platform/PoolAllocator.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"
#include "pool/IPool.h"
#include "ui/CaptureFlagMono.h"

namespace rr {

class IFakeCellStorage;
class ILevelManager;
class IPendingCellManager;

// Keeps one flag on every pending cell and every planned rail. Flags restored while a level is
// loading appear at once; from the end of the load on, new flags pop up, except the planned
// rail that takes over the flag of the pending cell just captured on the same cell.
class CaptureFlagVisualController {
  public:
    CaptureFlagVisualController();
    CaptureFlagVisualController(const CaptureFlagVisualController&) = delete;
    CaptureFlagVisualController& operator=(const CaptureFlagVisualController&) = delete;

    // Called once, after the flag pool's Init.
    void Init(ILevelManager& levelManager, IPendingCellManager& pendingCellManager,
              IFakeCellStorage& fakeCellStorage, IPool<CaptureFlagMono*>& flagPool);

    // The flag standing at index, or nullptr.
    CaptureFlagMono* FlagAt(Int2 index) const;
    std::size_t FlagCount() const { return pendingFlags_.size(); }
    bool IsAnimated() const { return isAnimated_; }

  private:
    void CreateFlag(const Vec3& pose, Int2 index, bool pending);
    void RemoveFlag(Int2 index);
    void OnLevelStartLoading();

    // The memory of the flags' entries, made ready with each level for more flags than the
    // game has shown at once before, so that a capture in play does not reach the heap.
    std::shared_ptr<BlockPool> flagBlocks_;
    std::map<Int2, CaptureFlagMono*, std::less<Int2>,
             PoolAllocator<std::pair<const Int2, CaptureFlagMono*>>>
        pendingFlags_;
    std::size_t mostFlags_ = 0;
    bool isAnimated_ = false;
    Int2 lastAddedPending_{0, 0};
    IPool<CaptureFlagMono*>* flagPool_ = nullptr;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
