#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Json.h"

namespace rr {

// The rules every stored text follows: members in record order (Json keeps the
// order they are written in), unknown members ignored, missing members and
// lists left at the record's own defaults, enum-keyed maps by value name.

// Thrown while reading when a text has the wrong shape, such as a list that is
// not an array; the stored-text loader turns it into a corrupt text.
struct JsonShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One entry of an enumeration's name table, as used in stored texts.
template <typename E>
struct EnumName {
    E value;
    const char* name;
};

template <typename E>
using EnumNames = std::span<const EnumName<E>>;

template <typename E>
std::optional<std::string_view> EnumToName(E value, std::type_identity_t<EnumNames<E>> names) {
    for (const auto& entry : names)
        if (entry.value == value)
            return std::string_view(entry.name);
    return std::nullopt;
}

template <typename E>
std::optional<E> EnumFromName(std::string_view name, std::type_identity_t<EnumNames<E>> names) {
    for (const auto& entry : names)
        if (name == entry.name)
            return entry.value;
    return std::nullopt;
}

// A map keyed by an enumeration as an object named by the values, in map order.
// A key the table does not name has no stored form and is left out.
template <typename Map>
Json EnumMapToJson(const Map& map, EnumNames<typename Map::key_type> names) {
    Json j = Json::object();
    for (const auto& [key, value] : map) {
        if (const auto name = EnumToName(key, names))
            j[std::string(*name)] = value;
    }
    return j;
}

// Fills map from an object named by the values: each named entry overwrites the
// map's entry, entries the text lacks are kept, unknown names are ignored.
template <typename Map>
void EnumMapFromJson(const Json& j, Map& map, EnumNames<typename Map::key_type> names) {
    if (!j.is_object())
        throw JsonShapeError("an enum-keyed map must be a JSON object");
    for (const auto& [name, value] : j.items()) {
        if (const auto key = EnumFromName<typename Map::key_type>(name, names)) {
            map[*key] = value.template get<typename Map::mapped_type>();
        }
    }
}

namespace json_rules_detail {
inline const Json* FindMember(const Json& j, std::string_view name) {
    if (!j.is_object())
        throw JsonShapeError("expected a JSON object holding \"" + std::string(name) + "\"");
    const auto it = j.find(name);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace json_rules_detail

// The member name of j as a T, or fallback when j lacks it (or holds null). A
// member of the wrong kind throws, so a damaged text is not taken for a default.
template <typename T>
T ReadMember(const Json& j, std::string_view name, T fallback) {
    const Json* member = json_rules_detail::FindMember(j, name);
    return member != nullptr ? member->template get<T>() : std::move(fallback);
}

// Overwrites out with the member name of j when j has it; otherwise leaves the
// value the record's constructor gave it.
template <typename T>
void ReadMemberInto(const Json& j, std::string_view name, T& out) {
    if (const Json* member = json_rules_detail::FindMember(j, name))
        member->get_to(out);
}

// The list under name; a missing list reads as empty.
template <typename T>
std::vector<T> ReadList(const Json& j, std::string_view name) {
    std::vector<T> list;
    const Json* member = json_rules_detail::FindMember(j, name);
    if (member == nullptr)
        return list;
    if (!member->is_array()) {
        throw JsonShapeError("member \"" + std::string(name) + "\" must be a JSON array");
    }
    list.reserve(member->size());
    for (const Json& element : *member)
        list.push_back(element.template get<T>());
    return list;
}

}  // namespace rr
