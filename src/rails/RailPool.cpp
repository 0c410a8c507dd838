#include "rails/RailPool.h"

#include <algorithm>
#include <utility>

#include "platform/SceneNode.h"

namespace rr {

RailPool::RailPool(RailPieceMaker pieceTemplate, SceneNode* parent)
    : template_(std::move(pieceTemplate)), parent_(parent) {}

void RailPool::Init() {
    railsInField_.clear();
}

IMonoRail* RailPool::GetFromPool() {
    if (static_cast<std::int32_t>(pool.size()) < minPoolSize) {
        Generate();
    }
    if (pool.empty()) {
        return nullptr;
    }
    IMonoRail* rail = pool.front();
    pool.pop_front();
    railsInField_.push_back(rail);
    return rail;
}

void RailPool::AddToPool(IMonoRail* rail) {
    if (rail == nullptr) {
        return;
    }
    pool.push_back(rail);
    rail->transform()->SetLocalPosition(Vec3(0.0f));
    auto it = std::find(railsInField_.begin(), railsInField_.end(), rail);
    if (it != railsInField_.end()) {
        railsInField_.erase(it);
    }
}

void RailPool::ResetPool() {
    while (!railsInField_.empty()) {
        AddToPool(railsInField_.back());
    }
}

void RailPool::Generate() {
    for (std::int32_t i = 0; i < generateCount; ++i) {
        if (nextStock_ < stock_.size()) {
            IMonoRail* stocked = stock_[nextStock_++];
            stocked->transform()->SetActive(true);
            pool.push_back(stocked);
            continue;
        }
        std::unique_ptr<BaseRail> piece = template_(parent_);
        if (!piece) {
            continue;
        }
        pool.push_back(piece.get());
        pieces_.push_back(std::move(piece));
    }
    // Room for every piece in the field at once, so that handing pieces out never reaches the
    // heap.
    railsInField_.reserve(pieces_.size());
}

void RailPool::Prepare(std::size_t idle) {
    while (pool.size() < idle) {
        const std::size_t before = pool.size();
        Generate();
        // Batches may overshoot: from empty, idle = 4 with generateCount 3 makes 6. A batch that
        // adds nothing ends the loop, which would otherwise never finish.
        if (pool.size() == before)
            return;
    }
}

void RailPool::StockFor(std::size_t inUse) {
    // A refill comes when fewer than minPoolSize pieces wait, with at most inUse - 1 of them out,
    // and takes generateCount pieces at once.
    const auto waiting = static_cast<std::size_t>(std::max(minPoolSize, 1));
    const auto refill = static_cast<std::size_t>(std::max(generateCount, 0));
    if (inUse > 0)
        StockUpTo(inUse - 1 + waiting - 1 + refill);
}

void RailPool::StockUpTo(std::size_t owned) {
    while (pieces_.size() < owned) {
        std::unique_ptr<BaseRail> piece = template_(parent_);
        if (!piece)
            break;
        // Hidden until a refill takes it, so that the frame's walks and the drawing skip the
        // stock; a piece made on demand comes shown, and so does a stocked one when it is taken.
        piece->transform()->SetActive(false);
        stock_.push_back(piece.get());
        pieces_.push_back(std::move(piece));
    }
    // Room for every piece in the queue or in the field at once.
    pool.reserve(pieces_.size());
    railsInField_.reserve(pieces_.size());
}

}  // namespace rr
