/*
 * Keeps float, bool and integer parameters in three separate lists, so one name can hold a value
 * of each type independently. The public setters and getters all go through the Set and Find
 * templates, which search a list from the front by name. The state name and its clock stand apart
 * from the parameters.
 */
#include "platform/AnimatorParams.h"

namespace rr {

namespace {

// Parameter names are a few letters long and looked up every frame for every zombie; a plain
// loop beats a call to memcmp for them.
bool SameName(const std::string& a, std::string_view b) {
    // Equal sizes are needed before the loop, which indexes a by the length of b.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

// Overwrites the match or appends, which keeps each name once per list; the name is copied into a
// string only on append.
template <class V>
void AnimatorParams::Set(std::vector<Param<V>>& params, std::string_view name, V value) {
    for (Param<V>& p : params) {
        if (SameName(p.name, name)) {
            p.value = value;
            return;
        }
    }
    params.push_back(Param<V>{std::string(name), value});
}

// The pointer aims into the vector, and a later Set that appends may move the elements. The
// callers here read it at once and do not keep it.
template <class V>
const AnimatorParams::Param<V>* AnimatorParams::Find(const std::vector<Param<V>>& params,
                                                     std::string_view name) {
    for (const Param<V>& p : params) {
        if (SameName(p.name, name))
            return &p;
    }
    return nullptr;
}

void AnimatorParams::SetFloat(std::string_view name, float value) {
    Set(floats_, name, value);
}
void AnimatorParams::SetBool(std::string_view name, bool value) {
    Set(bools_, name, value);
}
void AnimatorParams::SetInteger(std::string_view name, int32_t value) {
    Set(integers_, name, value);
}

float AnimatorParams::GetFloat(std::string_view name) const {
    const auto* p = Find(floats_, name);
    return p != nullptr ? p->value : 0.0f;
}

bool AnimatorParams::GetBool(std::string_view name) const {
    const auto* p = Find(bools_, name);
    // An unset name and one set to false give the same answer; HasBool tells them apart.
    return p != nullptr && p->value;
}

int32_t AnimatorParams::GetInteger(std::string_view name) const {
    const auto* p = Find(integers_, name);
    return p != nullptr ? p->value : 0;
}

bool AnimatorParams::HasFloat(std::string_view name) const {
    return Find(floats_, name) != nullptr;
}
bool AnimatorParams::HasBool(std::string_view name) const {
    return Find(bools_, name) != nullptr;
}
bool AnimatorParams::HasInteger(std::string_view name) const {
    return Find(integers_, name) != nullptr;
}

void AnimatorParams::Play(std::string_view state) {
    // assign() reuses the string's buffer, so replaying known states does not allocate.
    state_.assign(state.data(), state.size());
    // Advance adds to this clock, so without the reset a new state would begin with the old one's
    // elapsed time.
    timeInState_ = 0.0f;
}

}  // namespace rr
