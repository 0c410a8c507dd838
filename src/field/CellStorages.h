/*
 * Carries references to four cell collections as one value, so code that needs several of them can
 * take a single argument. The bundle owns none of them, and they must outlive it and its copies.
 */
#pragma once

namespace rr {

class IFakeCellStorage;
class IPlayerCellsStorage;
class IPendingCellmanager;
class IBorderCellStorage;

// A read-only bundle of the four cell collections, handed on as one.
class CellStorages {
  public:
    // Takes references, so no collection can be left out, but stores pointers, which keep the
    // bundle assignable.
    CellStorages(IFakeCellStorage& fakeCellStorage, IPlayerCellsStorage& playerCellsStorage,
                 IPendingCellmanager& pendingCellmanager, IBorderCellStorage& borderCellStorage)
        : _fakeCellStorage(&fakeCellStorage),
          _playerCellsStorage(&playerCellsStorage),
          _pendingCellmanager(&pendingCellmanager),
          _borderCellStorage(&borderCellStorage) {}

    // Const covers the bundle only: the collection comes back mutable, here and in the accessors
    // below.
    IFakeCellStorage& FakeCellStorage() const { return *_fakeCellStorage; }
    IPlayerCellsStorage& PlayerCellsStorage() const { return *_playerCellsStorage; }
    IPendingCellmanager& PendingCellmanager() const { return *_pendingCellmanager; }
    IBorderCellStorage& BorderCellStorage() const { return *_borderCellStorage; }

  private:
    IFakeCellStorage* _fakeCellStorage;
    IPlayerCellsStorage* _playerCellsStorage;
    IPendingCellmanager* _pendingCellmanager;
    IBorderCellStorage* _borderCellStorage;
};

}  // namespace rr
