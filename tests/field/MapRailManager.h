#pragma once

#include <vector>

#include "rails/IRailManager.h"

namespace rr::test {

// A rail registry that is only its map and its last added rail, for services
// that look rails up or walk the loop.
class MapRailManager final : public IRailManager {
  public:
    const RailCollection& railsCollection() const override { return rails; }
    IRailData* LastAddedRail() const override { return last; }
    IRailData* GetRail(Int2 index) const override {
        const auto it = rails.find(index);
        return it == rails.end() ? nullptr : it->second.get();
    }
    void AddRail(RailPtr rail) override {
        last = rail.get();
        rails[rail->Index()] = std::move(rail);
    }
    void UpdateRail(IRailData*) override {}
    void RemoveRail(IRailData* rail) override { rails.erase(rail->Index()); }
    std::vector<RailPtr> CreateRails(const FieldSaveData&) override { return {}; }
    Event<IRailData*>& onRailAdded() override { return added; }

    RailCollection rails;
    IRailData* last = nullptr;
    Event<IRailData*> added;
};

}  // namespace rr::test
