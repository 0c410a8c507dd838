/*
 * Routes each request to the pool registered for the rail type; the pools are borrowed and must
 * outlive this object.
 */
#include "rails/MonoRailFabric.h"

#include "rails/IMonoRail.h"

namespace rr {

MonoRailFabric::MonoRailFabric(IPool<IMonoRail*>& linearRailPool,
                               IPool<IMonoRail*>& angleRailPool) {
    railPools[RailType::Straight] = &linearRailPool;
    railPools[RailType::Cone] = &angleRailPool;
}

// Gives nullptr for a type without a pool, so callers must check the result.
IMonoRail* MonoRailFabric::GetRail(RailType type) {
    auto it = railPools.find(type);
    return it == railPools.end() ? nullptr : it->second->GetFromPool();
}

void MonoRailFabric::RemoveRail(IMonoRail* rail) {
    if (rail == nullptr) {
        return;
    }
    // The piece itself names its type, so the caller need not remember which pool lent it.
    auto it = railPools.find(rail->GetRailType());
    if (it != railPools.end()) {
        it->second->AddToPool(rail);
    }
}

void MonoRailFabric::StockFor(std::size_t inUse) {
    for (auto& entry : railPools) {
        entry.second->StockFor(inUse);
    }
}

void MonoRailFabric::OnReset() {
    for (auto& entry : railPools) {
        entry.second->ResetPool();
    }
}

}  // namespace rr
