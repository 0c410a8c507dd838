/*
 * Stores the addresses of four collections and hands them back as references, without owning them;
 * the collections must outlive the bundle and copies of it.
 */
#pragma once

namespace rr {

class IFakeCellStorage;
class IPlayerCellsStorage;
class IPendingCellManager;
class IBorderCellStorage;

// A read-only bundle of the four cell collections, handed on as one.
class CellStorages {
  public:
    CellStorages(IFakeCellStorage& fakeCellStorage, IPlayerCellsStorage& playerCellsStorage,
                 IPendingCellManager& pendingCellManager, IBorderCellStorage& borderCellStorage)
        : fakeCellStorage_(&fakeCellStorage),
          playerCellsStorage_(&playerCellsStorage),
          pendingCellManager_(&pendingCellManager),
          borderCellStorage_(&borderCellStorage) {}

    IFakeCellStorage& FakeCellStorage() const { return *fakeCellStorage_; }
    IPlayerCellsStorage& PlayerCellsStorage() const { return *playerCellsStorage_; }
    IPendingCellManager& PendingCellManager() const { return *pendingCellManager_; }
    IBorderCellStorage& BorderCellStorage() const { return *borderCellStorage_; }

  private:
    // Pointers rather than references, so that a bundle can be assigned; the constructor fills
    // them from references, so the accessors dereference them without a check.
    IFakeCellStorage* fakeCellStorage_;
    IPlayerCellsStorage* playerCellsStorage_;
    IPendingCellManager* pendingCellManager_;
    IBorderCellStorage* borderCellStorage_;
};

}  // namespace rr
