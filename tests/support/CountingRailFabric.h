#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/SceneNode.h"
#include "rails/IMonoRail.h"
#include "rails/IRailFabric.h"

namespace rr::test {

// A rail piece with its own node and nothing drawn.
class CountingRailPiece final : public IMonoRail {
  public:
    explicit CountingRailPiece(RailType type) : type_(type) {}

    bool IsInverted() const override { return inverted_; }
    void SetIsInverted(bool inverted) override { inverted_ = inverted; }
    SceneNode* transform() const override { return &node_; }
    RailType GetRailType() const override { return type_; }
    void SetData(bool inverted, bool /*animated*/, Int2 newIndex) override {
        inverted_ = inverted;
        index = newIndex;
    }

    Int2 index;

  private:
    mutable SceneNode node_;
    RailType type_;
    bool inverted_ = false;
};

// Lends pieces without a scene and counts how many are out on the field, so that field
// tests run fast and can tell whether every removed rail gave its piece back.
class CountingRailFabric final : public IRailFabric {
  public:
    IMonoRail* GetRail(RailType type) override {
        ++lent;
        for (std::size_t k = 0; k < idle_.size(); ++k) {
            if (idle_[k]->GetRailType() == type) {
                IMonoRail* piece = idle_[k];
                idle_.erase(idle_.begin() + static_cast<std::ptrdiff_t>(k));
                return piece;
            }
        }
        pieces_.push_back(std::make_unique<CountingRailPiece>(type));
        return pieces_.back().get();
    }
    void RemoveRail(IMonoRail* rail) override {
        --lent;
        idle_.push_back(rail);
    }
    void OnReset() override {}

    // Pieces handed out and not yet returned.
    std::int32_t lent = 0;

  private:
    std::vector<std::unique_ptr<CountingRailPiece>> pieces_;
    std::vector<IMonoRail*> idle_;
};

}  // namespace rr::test
