#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace rr::stored_text {

// Lists missing from a stored text stay empty; a null list counts as missing.
template <typename T>
void ReadList(const Json& j, const char* name, std::vector<T>& out) {
    out.clear();
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return;
    if (!it->is_array())
        throw std::runtime_error(fmt::format("'{}' is not a list", name));
    it->get_to(out);
}

// A member missing from a stored text keeps its default.
template <typename T>
T ReadValue(const Json& j, const char* name, T fallback) {
    const auto it = j.find(name);
    if (it == j.end())
        return fallback;
    return it->template get<T>();
}

// A record of a stored text that is not an object cannot be read member by member.
inline void RequireObject(const Json& j, const char* what) {
    if (!j.is_object())
        throw std::runtime_error(fmt::format("{} is not an object", what));
}

// Reads a whole text as a T, or leaves nullptr and a message naming the source.
template <typename T>
std::shared_ptr<T> Parse(std::string_view text, std::string_view source, const char* what,
                         std::string& error) {
    auto data = std::make_shared<T>();
    try {
        Json::parse(text.begin(), text.end()).get_to(*data);
    } catch (const std::exception& e) {
        error = fmt::format("{}: the {} text does not parse: {}", source, what, e.what());
        return nullptr;
    }
    return data;
}

}  // namespace rr::stored_text
