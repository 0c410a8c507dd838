/*
 * Recycles a fixed list of display elements as short-lived particles. Take marks a piece active
 * and leaves it hidden; the next Update ages it, moves it along its path and lets Place show it. A
 * piece leaves through End, which reports it, or through Clear, which does not.
 */
#include "ui/UiParticlePool.h"

#include <algorithm>
#include <cmath>

namespace rr {

// Add everything before the first Take: growing the vector can move the pieces and leave
// handed-out pointers dangling.
void UiParticlePool::Add(IUiObject& element, IUiText* text) {
    UiParticle particle;
    particle.element = &element;
    particle.text = text;
    element.SetActive(false);
    particles_.push_back(particle);
}

std::size_t UiParticlePool::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(particles_.begin(), particles_.end(),
                                                  [](const UiParticle& p) { return p.active; }));
}

UiParticle* UiParticlePool::Take() {
    if (particles_.empty())
        return nullptr;
    UiParticle* chosen = nullptr;
    for (UiParticle& p : particles_) {
        if (!p.active) {
            chosen = &p;
            break;
        }
        if (!chosen || p.order < chosen->order)
            chosen = &p;
    }
    // Ended before the reset below, so the callback still sees the old path and position.
    if (chosen->active)
        End(*chosen);
    IUiObject* element = chosen->element;
    IUiText* text = chosen->text;
    *chosen = UiParticle{};
    chosen->element = element;
    chosen->text = text;
    chosen->active = true;
    chosen->order = ++handedOut_;
    // Shown from its first placing, so that it never flashes up where it lay before.
    return chosen;
}

void UiParticlePool::End(UiParticle& particle) {
    particle.active = false;
    particle.element->SetActive(false);
    if (onEnd_)
        onEnd_(particle);
}

void UiParticlePool::Clear() {
    for (UiParticle& p : particles_) {
        p.active = false;
        p.element->SetActive(false);
    }
}

void UiParticlePool::Update(float deltaTime) {
    const float scale = canvas_->CanvasScale();
    const Vec2 layerMin = canvas_->ScreenRect(*layer_).min;
    // Drag by elapsed time, not by frame: with keptSpeed 0.25, half a second keeps 0.5 and two
    // halves keep 0.25.
    const float kept = std::pow(std::clamp(keptSpeed, 0.0f, 1.0f), deltaTime);
    for (UiParticle& p : particles_) {
        if (!p.active)
            continue;
        p.age += deltaTime;
        // Checked before any division by life, so a life of zero ends here and u stays below 1.
        if (p.age >= p.life) {
            End(p);
            continue;
        }
        if (p.path == UiParticle::Path::Thrown) {
            p.velocity = p.velocity * kept + gravity * (scale * deltaTime);
            p.at += p.velocity * deltaTime;
        } else {
            // Slow out of the kill, fast into the counter.
            const float u = p.age / p.life;
            // Halfway through its life a piece has t = 0.15 + 0.175 = 0.325, and it reaches
            // exactly 1 at the end.
            const float t = 0.3f * u + 0.7f * u * u;
            const float v = 1.0f - t;
            p.at = p.from * (v * v) + p.bend * (2.0f * v * t) + p.to * (t * t);
        }
        Place(p, layerMin, scale);
    }
}

void UiParticlePool::Place(UiParticle& p, const Vec2& layerMin, float scale) {
    const float u = p.age / p.life;
    // The last third of its life it fades out.
    const float fade = std::clamp((1.0f - u) * 3.0f, 0.0f, 1.0f);
    Color color = p.color;
    color.a *= fade;
    if (p.text)
        p.text->SetTextColor(color);
    else
        p.element->SetFillColor(color);
    const float turn = p.flutter != 0.0f ? std::cos(p.phase + p.flutter * p.age) : 1.0f;
    // A coin shrinks into the counter.
    const float shrink = p.path == UiParticle::Path::Flight ? 1.0f - 0.4f * u * u : 1.0f;
    // The width never falls below 0.15 of full, so a piece seen edge-on does not vanish.
    p.element->SetScale(Vec2(std::max(std::abs(turn), 0.15f) * shrink, shrink));
    // The layer's offsets are reference pixels from its top left.
    p.element->SetRect(UiRect::At(kUiTopLeft, (p.at - layerMin) / scale, p.size));
    p.element->SetActive(true);
}

}  // namespace rr
