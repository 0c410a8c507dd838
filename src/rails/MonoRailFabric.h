#pragma once

#include <map>

#include "pool/IPool.h"
#include "rails/IRailFabric.h"

namespace rr {

// The rail-piece fabric over one pool of straight pieces and one of corner pieces.
class MonoRailFabric final : public IRailFabric {
  public:
    MonoRailFabric(IPool<IMonoRail*>& linearRailPool, IPool<IMonoRail*>& angleRailPool);

    IMonoRail* GetRail(RailType type) override;
    void RemoveRail(IMonoRail* rail) override;
    void OnReset() override;
    void StockFor(std::size_t inUse) override;

    std::map<RailType, IPool<IMonoRail*>*> railPools;
};

}  // namespace rr
