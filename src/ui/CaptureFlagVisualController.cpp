/*
 * Keeps at most one pooled flag per cell index, for pending cells and planned rails alike. Both
 * sources share one map, so whichever comes first places the flag and a removal from either takes
 * it away. The level events frame this: a starting load returns all flags and turns animation off,
 * and a finished load turns it on again.
 */
#include "ui/CaptureFlagVisualController.h"

#include <algorithm>

#include "field/IFakeCellStorage.h"
#include "field/IPendingCellManager.h"
#include "level/ILevelManager.h"

namespace rr {

namespace {

// Flag entries made ready before the first level.
constexpr std::size_t kReadyFlags = 48;

}  // namespace

// The map's allocator is built from the block pool, so flagBlocks_ has to be declared before
// pendingFlags_.
CaptureFlagVisualController::CaptureFlagVisualController()
    : flagBlocks_(
          std::make_shared<BlockPool>(sizeof(std::pair<const Int2, CaptureFlagMono*>) + 48)),
      pendingFlags_(decltype(pendingFlags_)::allocator_type(flagBlocks_)) {
    flagBlocks_->Reserve(kReadyFlags);
}

void CaptureFlagVisualController::Init(ILevelManager& levelManager,
                                       IPendingCellManager& pendingCellManager,
                                       IFakeCellStorage& fakeCellStorage,
                                       IPool<CaptureFlagMono*>& flagPool) {
    // Flags can be created only once the pool is set.
    flagPool_ = &flagPool;
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe(
        [this](bool /*newLevel*/) { OnLevelStartLoading(); }));
    // Flags placed while the level is still loading therefore appear at full size, without a
    // pop-up.
    subscriptions_.Add(levelManager.OnLevelLoaded().Subscribe([this] { isAnimated_ = true; }));
    subscriptions_.Add(
        pendingCellManager.OnPendingCellAdded().Subscribe([this](const GridCellPtr& cell) {
            if (cell) {
                CreateFlag(cell->centerPose, cell->index, true);
            }
        }));
    subscriptions_.Add(fakeCellStorage.onFakeRailAdded().Subscribe([this](const FakeRailPtr& rail) {
        if (rail) {
            CreateFlag(rail->position, rail->index, false);
        }
    }));
    subscriptions_.Add(
        pendingCellManager.OnPendingCellRemoved().Subscribe([this](const GridCellPtr& cell) {
            if (cell) {
                RemoveFlag(cell->index);
            }
        }));
    subscriptions_.Add(
        fakeCellStorage.onFakeRailRemoved().Subscribe([this](const FakeRailPtr& rail) {
            if (rail) {
                RemoveFlag(rail->index);
            }
        }));
}

CaptureFlagMono* CaptureFlagVisualController::FlagAt(Int2 index) const {
    auto it = pendingFlags_.find(index);
    return it == pendingFlags_.end() ? nullptr : it->second;
}

void CaptureFlagVisualController::CreateFlag(const Vec3& pose, Int2 index, bool pending) {
    // Checked before a flag is taken from the pool: a second flag for the same index would find no
    // place in the map and never be returned.
    if (flagPool_ == nullptr || pendingFlags_.count(index) != 0) {
        return;
    }
    CaptureFlagMono* flag = flagPool_->GetFromPool();
    if (flag == nullptr) {
        return;
    }
    bool animated = isAnimated_;
    if (!pending && isAnimated_) {
        // A rail planned on the cell that was last pending takes over a flag the player already
        // saw, so it does not pop up again. After a pending flag at (3, 4), a rail at (3, 4)
        // appears still, while one at (5, 4) pops up.
        animated = !(index == lastAddedPending_);
    }
    flag->Place(pose, animated);
    pendingFlags_.emplace(index, flag);
    mostFlags_ = std::max(mostFlags_, pendingFlags_.size());
    if (pending) {
        lastAddedPending_ = index;
    }
}

void CaptureFlagVisualController::RemoveFlag(Int2 index) {
    auto it = pendingFlags_.find(index);
    if (it == pendingFlags_.end()) {
        return;
    }
    // Copied out first, since erasing the entry invalidates the iterator.
    CaptureFlagMono* flag = it->second;
    pendingFlags_.erase(it);
    // The pop-up is stopped before the pool can hand the flag out again.
    flag->OnRemove();
    flagPool_->AddToPool(flag);
}

void CaptureFlagVisualController::OnLevelStartLoading() {
    lastAddedPending_ = Int2(0, 0);
    isAnimated_ = false;
    if (flagPool_ != nullptr) {
        for (const auto& entry : pendingFlags_) {
            flagPool_->AddToPool(entry.second);
        }
    }
    pendingFlags_.clear();
    // Twice the highest number of flags held at once so far, but at least 48: a peak of 30 gives
    // 60, a peak of 10 gives 48.
    const std::size_t ready = std::max(kReadyFlags, 2 * mostFlags_);
    flagBlocks_->Reserve(ready);
    // The pool makes its flags now, with the level, rather than a few at a time in play.
    if (flagPool_ != nullptr)
        flagPool_->Prepare(ready);
}

}  // namespace rr
