#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NodeComponent.h"

namespace rr {

// The parameters and state of a skeletal animation controller. The game sets
// named parameters and asks for named states; the engine's animation pass
// reads them and advances the state clock.
class AnimatorParams : public NodeComponent {
  public:
    // Setting a name for the first time adds it; later sets do not allocate.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int32_t value);

    // A name never set reads as 0, false or 0.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    int32_t GetInteger(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasBool(std::string_view name) const;
    bool HasInteger(std::string_view name) const;

    // Switches to state and starts it from its beginning, also when it is the
    // current state, so a reused object replays its animation.
    void Play(std::string_view state);
    // Empty before the first Play.
    const std::string& CurrentState() const { return state_; }
    // Seconds since the current state was entered.
    float TimeInState() const { return timeInState_; }

    // Called by the engine once per frame with the frame time.
    void Advance(float dt) { timeInState_ += dt; }

  private:
    template <class V>
    struct Param {
        std::string name;
        V value;
    };

    template <class V>
    static void Set(std::vector<Param<V>>& params, std::string_view name, V value);
    template <class V>
    static const Param<V>* Find(const std::vector<Param<V>>& params, std::string_view name);

    std::vector<Param<float>> floats_;
    std::vector<Param<bool>> bools_;
    std::vector<Param<int32_t>> integers_;
    std::string state_;
    float timeInState_ = 0.0f;
};

}  // namespace rr
