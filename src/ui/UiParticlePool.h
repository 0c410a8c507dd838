#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Color.h"
#include "platform/IUiCanvas.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/Vec.h"

namespace rr {

// One element of the head-up display moved as a particle, in screen pixels (y down).
struct UiParticle {
    enum class Path {
        // Thrown from `at` with `velocity`, slowed by the pool's drag and pulled by its gravity.
        Thrown,
        // Along a curve from `from` through the pull of `bend` to `to`, faster towards the end.
        Flight,
    };

    IUiObject* element = nullptr;
    // The element as a text, whose colour is its text's; null for a filled element.
    IUiText* text = nullptr;
    bool active = false;
    Path path = Path::Thrown;
    Vec2 at{0.0f};
    Vec2 velocity{0.0f};
    Vec2 from{0.0f};
    Vec2 bend{0.0f};
    Vec2 to{0.0f};
    float age = 0.0f;
    float life = 1.0f;
    // Reference pixels.
    Vec2 size{10.0f};
    Color color;
    // Radians a second of a flutter that turns the piece about its upright axis; 0 keeps it
    // flat.
    float flutter = 0.0f;
    float phase = 0.0f;
    // When it was handed out, so that a full pool knows its oldest piece.
    std::uint64_t order = 0;
};

// A fixed set of head-up display elements handed out as particles and moved every frame. Its
// elements are made with the display and it never makes more: when all are out, the oldest is
// ended (as if its life were over) and handed out again, so a burst of any size costs nothing
// but the pieces it has. The elements hang from one layer, whose place in the display decides
// what they are drawn over and under.
class UiParticlePool {
  public:
    // Called as a piece ends, its life over or taken back for a new one.
    using EndFn = std::function<void(const UiParticle&)>;

    UiParticlePool(IUiCanvas& canvas, IUiObject& layer) : canvas_(&canvas), layer_(&layer) {}
    UiParticlePool(const UiParticlePool&) = delete;
    UiParticlePool& operator=(const UiParticlePool&) = delete;

    // Makes room for count elements up front, so adding them never reaches the heap later.
    void Reserve(std::size_t count) { particles_.reserve(count); }
    // Adds an element made under the layer; it is hidden until handed out. text is the same
    // element as a text, or null.
    void Add(IUiObject& element, IUiText* text);

    // An idle piece, or the oldest one still out, ended first; reset and active, with its age
    // at 0. Empty only for a pool without elements, which hands out nothing.
    UiParticle* Take();
    // Moves every piece out by deltaTime seconds and places its element; ends the ones whose
    // life is over.
    void Update(float deltaTime);
    // Hides every piece without calling the end.
    void Clear();

    void OnEnd(EndFn onEnd) { onEnd_ = std::move(onEnd); }

    // Reference pixels a second squared (scaled with the canvas), and the share of its speed a
    // thrown piece keeps after one second.
    Vec2 gravity{0.0f};
    float keptSpeed = 1.0f;

    std::size_t Capacity() const { return particles_.size(); }
    std::size_t ActiveCount() const;
    const std::vector<UiParticle>& Particles() const { return particles_; }
    IUiObject& Layer() const { return *layer_; }

  private:
    void End(UiParticle& particle);
    void Place(UiParticle& particle, const Vec2& layerMin, float scale);

    IUiCanvas* canvas_;
    IUiObject* layer_;
    std::vector<UiParticle> particles_;
    std::uint64_t handedOut_ = 0;
    EndFn onEnd_;
};

}  // namespace rr
