#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "economy/ICarriageUpgradeManager.h"
#include "enemies/IEnemyController.h"
#include "enemies/IWaveController.h"
#include "level/ILevelManager.h"
#include "platform/Event.h"
#include "platform/ITime.h"
#include "platform/IUiCanvas.h"
#include "platform/IUpdateStreams.h"
#include "platform/Subscription.h"
#include "train/ITrainCarriageController.h"
#include "ui/GoldCurrencyPanel.h"
#include "ui/HudRewardSettings.h"
#include "ui/IWorldToScreen.h"
#include "ui/UiParticlePool.h"

namespace rr {

class TextLook;

// What the rewards follow and where they show.
struct UiRewardServices {
    IUiCanvas& canvas;
    const IWorldToScreen& camera;
    IUpdateStreams& streams;
    const ITime& time;
    ILevelManager& levelManager;
    IEnemyController& enemies;
    IWaveController& waves;
    ITrainCarriageController& carriages;
    // Each upgrade button with the upgrade it buys: a purchase bounces its button.
    std::array<std::pair<IUiObject*, ICarriageUpgradeManager*>, 4> purchases;
    // The reduced-motion switch.
    Observable<bool>& reducedMotion;
    // Pulses as each coin lands; optional.
    GoldCurrencyPanel* goldPanel = nullptr;
};

// The looks that reward the player while a level is played: a merge throws sparks round the
// merged carriage and pops its level number, a kill sends a coin from the zombie to the gold
// counter, which pulses as it lands, a cleared wave throws confetti up behind its banner, and a
// purchase bounces its button. Everything comes from pools stocked when the display is built,
// so no frame of play reaches the heap for them, and they only read the game: its state and
// its random numbers are never touched (the pieces' scatter has a generator of its own). With
// reduced motion nothing moves: a coin shows at the counter for a moment, and the rest is told
// by the level number, the banner and the sounds.
class UiRewards {
  public:
    UiRewards() = default;
    UiRewards(const UiRewards&) = delete;
    UiRewards& operator=(const UiRewards&) = delete;
    ~UiRewards();

    // The template's parts: the pools, each over its layer, the counter the coins fly to and
    // the banner the confetti rises behind.
    std::unique_ptr<UiParticlePool> sparks;
    std::unique_ptr<UiParticlePool> coins;
    std::unique_ptr<UiParticlePool> confetti;
    IUiObject* goldTarget = nullptr;
    IUiObject* banner = nullptr;
    HudRewardSettings settings;

    void Init(const UiRewardServices& services);
    // Moves everything out by one frame; called on the late stream, after the zombies moved.
    void Update(float deltaTime);

    // What the game's events call while a level is played; public, so that a test can raise
    // a burst of them between two frames.
    void OnMerge(const TrainCarriagePtr& carriage);
    void OnKill(IEnemy* enemy);
    void OnWaveCleared();
    void OnPurchase(std::size_t button);

    bool Still() const { return still_; }

  private:
    // A carriage's level number growing and settling back.
    struct Pop {
        TextLook* label = nullptr;
        float size = 0.0f;
        float age = 0.0f;
    };
    // A button squashing and springing back.
    struct Bounce {
        IUiObject* button = nullptr;
        float age = 0.0f;
        bool active = false;
    };
    static constexpr std::size_t kPops = 8;

    void SetStill(bool still);
    // Ends every piece, pop and bounce and puts what they moved back in its place.
    void Reset();
    // A number in [0, 1) from the rewards' own generator.
    float Unit();
    Vec2 CoinTarget() const;

    IUiCanvas* canvas_ = nullptr;
    const IWorldToScreen* camera_ = nullptr;
    GoldCurrencyPanel* goldPanel_ = nullptr;
    bool playing_ = false;
    bool still_ = false;
    // Whether a coin landed since the last frame.
    bool coinLanded_ = false;
    std::uint32_t seed_ = 0x2545F491u;
    std::array<Pop, kPops> pops_{};
    std::array<Bounce, 4> bounces_{};
    SubscriptionBag subscriptions_;
};

}  // namespace rr
