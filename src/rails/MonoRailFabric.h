#pragma once

#include <map>

#include "rails/IPool.h"
#include "rails/IRailFabric.h"

namespace rr {

// The rail-piece fabric over one pool of straight pieces and one of corner pieces.
class MonoRailFabric final : public IRailFabric {
  public:
    MonoRailFabric(IPool<IMonoRail*>& linearRailPool, IPool<IMonoRail*>& angleRailPool);

    IMonoRail* GetRail(RailType type) override;
    void RemoveRail(IMonoRail* rail) override;
    void OnReset() override;
    void Prepare(std::size_t idle) override;
    void StockUpTo(std::size_t owned) override;

    std::map<RailType, IPool<IMonoRail*>*> railPools;
};

}  // namespace rr
