#include "designer/BalanceChecker.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "economy/BaseUpgradeManager.h"
#include "enemies/EnemyStatsController.h"

namespace rr {

std::optional<AssetError> BalanceChecker::Check(const std::string& balanceFile,
                                                const BalanceData& balance,
                                                const std::string& levelFile,
                                                const LevelData& level) {
    // The gold of every kill as the game pays it, each wave's last zombie being its boss.
    // Zombies that take an earlier wave's stats pay less, so this is what the level pays at most.
    const EnemyStatsController stats(balance);
    std::int64_t levelGold = 0;
    bool anyKillPays = false;
    for (std::size_t w = 0; w < level.enemiesPerWave.size(); ++w) {
        const std::int32_t zombies = level.enemiesPerWave[w];
        if (zombies <= 0)
            continue;
        const std::int32_t gold = stats.GetEnemyStats(static_cast<std::int32_t>(w), false).gold;
        const std::int32_t bossGold = stats.GetEnemyStats(static_cast<std::int32_t>(w), true).gold;
        anyKillPays = anyKillPays || gold > 0 || bossGold > 0;
        levelGold += static_cast<std::int64_t>(zombies - 1) * gold + bossGold;
    }
    if (!anyKillPays)
        return AssetError{
            balanceFile, "coinsPerUnit",
            fmt::format("expected gold for a kill: with coinsPerUnit {} and multiplyCoinPerWave {} "
                        "no zombie of {} pays any, so nothing can ever be bought",
                        balance.coinsPerUnit, balance.multiplyCoinPerWave, levelFile)};

    const std::int32_t firstCarriage =
        BaseUpgradeManager::PriceAtLevel(balance.startPriceAdd, balance.multiplyPriceAddLvl, 0);
    if (firstCarriage > levelGold)
        return AssetError{balanceFile, "startPriceAdd",
                          fmt::format("expected a first carriage the first level can pay for: it "
                                      "costs {}, and all the zombies of {} pay at most {}",
                                      firstCarriage, levelFile, levelGold)};

    // The end of a rail is where a float parameter moves least for a step.
    const float endOfRail = std::nextafter(1.0f, 0.0f);
    if (!(endOfRail + balance.startSpeed * kFrameTime > endOfRail))
        return AssetError{
            balanceFile, "StartSpeed",
            fmt::format("expected a train that moves: at {} rails a second a frame of 1/60 s "
                        "does not move it along a rail, so it never reaches the cells of {} "
                        "beyond its cannon",
                        balance.startSpeed, levelFile)};
    return std::nullopt;
}

}  // namespace rr
