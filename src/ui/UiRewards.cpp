/*
 * Turns game events into short visual effects. Init subscribes to the level, merge, kill, wave and
 * upgrade events; their handlers only start an effect, by filling in a pooled particle or by
 * arming a pop or bounce slot, and Update advances them all on the late stream. The playing_ flag
 * gates the handlers, so events raised during loading or after completion show nothing. Reset
 * undoes whatever is half done when a level starts loading, when reduced motion is switched and on
 * destruction.
 */
#include "ui/UiRewards.h"

#include <algorithm>
#include <cmath>

#include "enemies/IEnemy.h"
#include "platform/SceneNode.h"
#include "platform/TextLook.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

namespace {

constexpr float kPi = 3.14159265f;
// The points of a zombie and a carriage the rewards start from: their chests.
constexpr float kKillHeight = 0.6f;
constexpr float kMergeHeight = 0.5f;

// Screen y points down, so an angle of -kPi / 2 is straight up.
Vec2 Direction(float angle) {
    return Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

// Reset writes to labels still popping and buttons still bouncing, so those must outlive this
// object.
UiRewards::~UiRewards() {
    Reset();
}

void UiRewards::Init(const UiRewardServices& services) {
    canvas_ = &services.canvas;
    camera_ = &services.camera;
    goldPanel_ = services.goldPanel;
    if (sparks) {
        sparks->gravity = Vec2(0.0f, settings.sparkGravity);
        sparks->keptSpeed = 0.05f;
    }
    if (confetti) {
        confetti->gravity = Vec2(0.0f, settings.confettiGravity);
        confetti->keptSpeed = 0.3f;
    }
    // The coins get no gravity here: a coin shown in place is a Thrown piece with zero velocity,
    // and gravity would make it drop.
    if (coins) {
        // A coin that lands makes the counter pulse; one that only shows there does not.
        coins->OnEnd([this](const UiParticle& coin) {
            if (coin.path == UiParticle::Path::Flight)
                coinLanded_ = true;
        });
    }

    ILevelManager& levels = services.levelManager;
    subscriptions_.Add(levels.OnLevelStartLoad().Subscribe([this](bool) {
        playing_ = false;
        Reset();
    }));
    subscriptions_.Add(levels.OnLevelLoaded().Subscribe([this] { playing_ = true; }));
    // No Reset here, so effects already under way play out after the level is complete.
    subscriptions_.Add(levels.OnLevelComplete().Subscribe([this] { playing_ = false; }));
    subscriptions_.Add(services.carriages.onCarriageUpdated().Subscribe(
        [this](const TrainCarriagePtr& carriage) { OnMerge(carriage); }));
    subscriptions_.Add(
        services.enemies.OnEnemyKill().Subscribe([this](IEnemy* enemy) { OnKill(enemy); }));
    // The first wave starts while its level loads; every later start ends a wave.
    subscriptions_.Add(
        services.waves.OnWaveStart().Subscribe([this](std::int32_t wave, std::int32_t) {
            if (wave > 0)
                OnWaveCleared();
        }));
    // A bounce slot shares its index with the purchase entry, which is how OnPurchase finds the
    // button.
    for (std::size_t i = 0; i < services.purchases.size(); ++i) {
        const auto& [button, upgrade] = services.purchases[i];
        bounces_[i].button = button;
        if (button && upgrade)
            subscriptions_.Add(upgrade->OnStatUpdate().Subscribe(
                [this, i](StatType, std::int32_t) { OnPurchase(i); }));
    }
    subscriptions_.Add(services.reducedMotion.Subscribe([this](bool still) { SetStill(still); }));
    // The pointer is captured rather than services, which is only a parameter of Init; the clock
    // itself must outlive the subscription.
    const ITime* time = &services.time;
    subscriptions_.Add(services.streams.Subscribe(UpdateStream::Late,
                                                  [this, time] { Update(time->DeltaTime()); }));
}

// A xorshift step, which never reaches zero from a nonzero seed; a zero seed would stay zero for
// good. The top 24 bits are divided by 2^24, which a float holds exactly, so the largest result is
// 16777215 / 16777216, still below 1.
float UiRewards::Unit() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / 16777216.0f;
}

void UiRewards::SetStill(bool still) {
    if (still == still_)
        return;
    still_ = still;
    Reset();
}

void UiRewards::Reset() {
    for (UiParticlePool* pool : {sparks.get(), coins.get(), confetti.get()}) {
        if (pool)
            pool->Clear();
    }
    // The stored size goes back before the label is forgotten, or a label caught in mid-pop would
    // keep its swollen size.
    for (Pop& pop : pops_) {
        if (pop.label)
            pop.label->size = pop.size;
        pop.label = nullptr;
    }
    for (Bounce& bounce : bounces_) {
        if (bounce.active && bounce.button)
            bounce.button->SetScale(Vec2(1.0f));
        bounce.active = false;
    }
}

void UiRewards::OnMerge(const TrainCarriagePtr& carriage) {
    if (!playing_ || still_ || !carriage || !canvas_)
        return;
    MonoTrainCarriage& mono = carriage->GetMonoTrainCarriage();
    if (TextLook* label = mono.levelText) {
        // The same label popping again starts over; otherwise the oldest pop gives way.
        Pop* slot = nullptr;
        // The loop runs on after finding a free slot, since the label may already be popping
        // further along: with slot 0 free and the label in slot 3, slot 3 wins.
        for (Pop& pop : pops_) {
            if (pop.label == label || (!slot && !pop.label))
                slot = &pop;
        }
        // All slots are busy with other labels, so the pop with the greatest age is taken over.
        if (!slot)
            slot = &*std::max_element(pops_.begin(), pops_.end(),
                                      [](const Pop& a, const Pop& b) { return a.age < b.age; });
        if (slot->label && slot->label != label)
            slot->label->size = slot->size;
        // The size is read only from a label new to the slot. One already popping holds an
        // enlarged size, and storing that would make it grow with every quick merge.
        if (slot->label != label)
            slot->size = label->size;
        slot->label = label;
        slot->age = 0.0f;
    }
    if (!sparks || !mono.transform())
        return;
    const Vec3 world = mono.transform()->WorldPosition() + Vec3(0.0f, kMergeHeight, 0.0f);
    ScreenPoint at;
    camera_->ToScreen(std::span<const Vec3>(&world, 1), std::span<ScreenPoint>(&at, 1));
    // A carriage behind the camera gets no sparks, but its label has already started to pop.
    if (!at.inFront)
        return;
    const float scale = canvas_->CanvasScale();
    for (std::size_t i = 0; i < settings.sparksPerMerge; ++i) {
        UiParticle* spark = sparks->Take();
        if (!spark)
            return;
        // Each spark gets a random angle within its own slice of the circle: with 8 sparks, number
        // 2 flies somewhere between 90 and 135 degrees. The burst looks uneven but leaves no large
        // gap.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + Unit()) /
                            static_cast<float>(settings.sparksPerMerge);
        spark->at = at.at;
        // Between 55% and 100% of the set speed, scaled because velocities are in screen pixels.
        spark->velocity =
            Direction(angle) * (settings.sparkSpeed * (0.55f + 0.45f * Unit()) * scale);
        spark->life = settings.sparkSeconds * (0.7f + 0.3f * Unit());
        spark->size = Vec2(settings.sparkSize * (0.7f + 0.6f * Unit()));
        // From white-hot to the spark colour.
        spark->color = Color::Lerp(Color(1.0f, 1.0f, 1.0f, 1.0f), settings.sparkColor, Unit());
    }
}

Vec2 UiRewards::CoinTarget() const {
    if (!goldTarget)
        return Vec2(0.0f);
    // The number starts at the counter's left end.
    const UiScreenRect r = canvas_->ScreenRect(*goldTarget);
    // Half the counter's height in from its left edge: for a counter from x 100 to 300 and 40
    // high, the target is x 120.
    return Vec2(r.min.x + 0.5f * r.Size().y, r.Center().y);
}

void UiRewards::OnKill(IEnemy* enemy) {
    // Unlike the other handlers, this one does not stop for reduced motion; a still coin is shown
    // instead.
    if (!playing_ || !coins || !goldTarget || !enemy || !enemy->transform())
        return;
    // With every coin out, this ends the oldest, and if that one was flying it counts as landed.
    UiParticle* coin = coins->Take();
    if (!coin)
        return;
    const Vec2 to = CoinTarget();
    const float scale = canvas_->CanvasScale();
    coin->size = Vec2(settings.coinSize);
    coin->color = settings.coinColor;
    if (coin->text)
        coin->text->SetText(settings.coinGlyph);
    ScreenPoint from;
    if (!still_) {
        const Vec3 world = enemy->transform()->WorldPosition() + Vec3(0.0f, kKillHeight, 0.0f);
        camera_->ToScreen(std::span<const Vec3>(&world, 1), std::span<ScreenPoint>(&from, 1));
    }
    if (still_ || !from.inFront) {
        // Shown at the counter's right end without moving, clear of the number it adds to:
        // the pay is told all the same.
        const UiScreenRect counter = canvas_->ScreenRect(*goldTarget);
        // The path stays Thrown and the velocity zero from the reset in Take, so the coin holds
        // its place and its end causes no pulse.
        coin->at = Vec2(counter.max.x - 0.5f * counter.Size().y, counter.Center().y);
        coin->to = coin->at;
        coin->size = Vec2(settings.coinSize * 0.7f);
        coin->life = settings.coinStillSeconds;
        return;
    }
    const Vec2 screen = canvas_->ScreenRect(*canvas_->Root()).max;
    // A kill outside the screen sends its coin from the nearest point on the edge.
    const Vec2 start = glm::clamp(from.at, Vec2(0.0f), screen);
    const float length = glm::length(to - start);
    coin->path = UiParticle::Path::Flight;
    coin->from = start;
    coin->to = to;
    // The control point is the midpoint moved sideways by up to a fifth of the distance and
    // upwards by the arc plus 20 reference pixels, so even a short flight curves. Over 500 pixels
    // the sideways shift is at most 100.
    coin->bend = (start + to) * 0.5f +
                 Vec2((Unit() - 0.5f) * 0.4f * length, -settings.coinArc * length - 20.0f * scale);
    coin->at = start;
    // Lives differ by up to 15% either way, so coins from simultaneous kills tend to land apart.
    coin->life = settings.coinSeconds * (0.85f + 0.3f * Unit());
}

void UiRewards::OnWaveCleared() {
    if (!playing_ || still_ || !confetti || !banner || !canvas_)
        return;
    const UiScreenRect r = canvas_->ScreenRect(*banner);
    const float scale = canvas_->CanvasScale();
    const std::size_t colours = settings.confettiColors.size();
    for (std::size_t i = 0; i < settings.confettiPerWave; ++i) {
        UiParticle* piece = confetti->Take();
        if (!piece)
            return;
        const float across = Unit();
        piece->at = Vec2(r.min.x + across * r.Size().x, r.Center().y);
        // Up and outwards from the banner's middle, the outer pieces leaning out more.
        const float lean = (across - 0.5f) * 1.2f + (Unit() - 0.5f) * 0.6f;
        // The lean is at most 0.6 + 0.3 = 0.9 radians, about 52 degrees either side of straight
        // up.
        const float angle = -0.5f * kPi + lean;
        piece->velocity =
            Direction(angle) * (settings.confettiSpeed * (0.55f + 0.45f * Unit()) * scale);
        piece->life = settings.confettiSeconds * (0.7f + 0.3f * Unit());
        piece->size = Vec2(settings.confettiWidth, settings.confettiHeight);
        // Colours are dealt in turn, so with three of them piece 4 takes colour 1; an empty list
        // gives white and avoids a modulo by zero.
        piece->color =
            colours > 0 ? settings.confettiColors[i % colours] : Color(1.0f, 1.0f, 1.0f, 1.0f);
        piece->flutter = 6.0f + 8.0f * Unit();
        piece->phase = 2.0f * kPi * Unit();
    }
}

void UiRewards::OnPurchase(std::size_t button) {
    if (!playing_ || still_ || button >= bounces_.size() || !bounces_[button].button)
        return;
    // Buying again in mid-bounce restarts it. No size is saved, as a button's resting scale is
    // taken to be 1.
    bounces_[button].active = true;
    bounces_[button].age = 0.0f;
}

void UiRewards::Update(float deltaTime) {
    // The pools move first, because coins that end in this step set coinLanded_, which is read
    // just below.
    for (UiParticlePool* pool : {sparks.get(), coins.get(), confetti.get()}) {
        if (pool)
            pool->Update(deltaTime);
    }
    // One pulse a frame however many coins landed in it, the ones a full pool took back
    // included.
    if (coinLanded_ && goldPanel_)
        goldPanel_->Pulse();
    coinLanded_ = false;
    for (Pop& pop : pops_) {
        if (!pop.label)
            continue;
        pop.age += deltaTime;
        const float u = pop.age / settings.labelPopSeconds;
        if (u >= 1.0f) {
            pop.label->size = pop.size;
            pop.label = nullptr;
            continue;
        }
        // Quickly up, then down past its size and back: a pop rather than a swell.
        const float s = 1.0f + (settings.labelPopScale - 1.0f) * std::sin(kPi * std::sqrt(u)) *
                                   (1.0f - u * 0.6f);
        // Computed from the stored size, so frames do not compound. The peak of the sine comes at
        // u = 0.25, where a labelPopScale of 1.5 gives 1 + 0.5 * 0.85 = 1.425.
        pop.label->size = pop.size * s;
    }
    for (Bounce& bounce : bounces_) {
        if (!bounce.active)
            continue;
        bounce.age += deltaTime;
        const float u = bounce.age / settings.bounceSeconds;
        if (u >= 1.0f) {
            bounce.button->SetScale(Vec2(1.0f));
            bounce.active = false;
            continue;
        }
        // Squashed first, then over its size, each swing smaller than the last.
        const float swing = -std::sin(2.0f * kPi * 1.5f * u) * (1.0f - u);
        // The sine makes one and a half turns: swing is about -0.83 at u = 1/6, 0.5 at 1/2 and
        // -0.17 at 5/6, then reaches zero at the end, so the final reset to 1 does not jump.
        const float depth = settings.bounceDepth * swing;
        // Width moves against height by half as much: a depth of -0.2 gives 1.1 wide and 0.8 high.
        bounce.button->SetScale(Vec2(1.0f - 0.5f * depth, 1.0f + depth));
    }
}

}  // namespace rr
