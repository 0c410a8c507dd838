#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace rr {

// Memory for many objects of one size: blocks of blockSize bytes handed out from a free list
// and taken back onto it, so that making and dropping objects over and over does not reach the
// heap. The blocks come in chunks; a chunk is added when the free list runs out, and Reserve
// adds them ahead of time. Chunks are only released with the pool.
class BlockPool {
  public:
    explicit BlockPool(std::size_t blockSize)
        : blockSize_((std::max(blockSize, sizeof(Free)) + kAlign - 1) / kAlign * kAlign) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    std::size_t BlockSize() const { return blockSize_; }
    std::size_t FreeCount() const { return freeCount_; }
    std::size_t BlockCount() const { return blockCount_; }

    void* Allocate() {
        if (free_ == nullptr)
            AddChunk(std::max<std::size_t>(blockCount_, kFirstChunk));
        Free* block = free_;
        free_ = block->next;
        --freeCount_;
        return block;
    }

    void Deallocate(void* p) noexcept {
        Free* block = static_cast<Free*>(p);
        block->next = free_;
        free_ = block;
        ++freeCount_;
    }

    // Makes sure at least `count` blocks are free.
    void Reserve(std::size_t count) {
        if (freeCount_ < count)
            AddChunk(count - freeCount_);
    }

  private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kFirstChunk = 16;

    void AddChunk(std::size_t blocks) {
        chunks_.push_back(std::make_unique<std::max_align_t[]>(blocks * blockSize_ / kAlign));
        auto* bytes = reinterpret_cast<unsigned char*>(chunks_.back().get());
        for (std::size_t i = blocks; i-- > 0;)
            Deallocate(bytes + i * blockSize_);
        blockCount_ += blocks;
    }

    std::size_t blockSize_;
    Free* free_ = nullptr;
    std::size_t freeCount_ = 0;
    std::size_t blockCount_ = 0;
    std::vector<std::unique_ptr<std::max_align_t[]>> chunks_;
};

}  // namespace rr
