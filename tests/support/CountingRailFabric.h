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
    explicit CountingRailPiece(RailType type) : _type(type) {}

    bool IsInverted() const override { return _inverted; }
    void SetIsInverted(bool inverted) override { _inverted = inverted; }
    SceneNode* transform() const override { return &_node; }
    RailType GetRailType() const override { return _type; }
    void SetData(bool inverted, bool /*animated*/, Int2 index_) override {
        _inverted = inverted;
        index = index_;
    }

    Int2 index;

  private:
    mutable SceneNode _node;
    RailType _type;
    bool _inverted = false;
};

// Lends pieces without a scene and counts how many are out on the field, so that field
// tests run fast and can tell whether every removed rail gave its piece back.
class CountingRailFabric final : public IRailFabric {
  public:
    IMonoRail* GetRail(RailType type) override {
        ++lent;
        for (std::size_t k = 0; k < _idle.size(); ++k) {
            if (_idle[k]->GetRailType() == type) {
                IMonoRail* piece = _idle[k];
                _idle.erase(_idle.begin() + static_cast<std::ptrdiff_t>(k));
                return piece;
            }
        }
        _pieces.push_back(std::make_unique<CountingRailPiece>(type));
        return _pieces.back().get();
    }
    void RemoveRail(IMonoRail* rail) override {
        --lent;
        _idle.push_back(rail);
    }
    void OnReset() override {}

    // Pieces handed out and not yet returned.
    std::int32_t lent = 0;

  private:
    std::vector<std::unique_ptr<CountingRailPiece>> _pieces;
    std::vector<IMonoRail*> _idle;
};

}  // namespace rr::test
