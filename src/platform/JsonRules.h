#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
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
// The message names the member (a path such as "CellsData.rails[3].index" once it
// has come up through the records that hold it) and says what is wrong.
struct JsonShapeError : std::runtime_error {
    explicit JsonShapeError(const std::string& reason)
        : std::runtime_error(reason), reason(reason) {}
    JsonShapeError(std::string member, const std::string& reason)
        : std::runtime_error("member \"" + member + "\" " + reason),
          member(std::move(member)),
          reason(reason) {}

    // The same fault seen from the record that holds it under outer.
    JsonShapeError Within(std::string_view outer) const {
        std::string path(outer);
        if (!member.empty())
            path += (member.front() == '[' ? "" : ".") + member;
        return JsonShapeError(std::move(path), reason);
    }

    std::string member;
    std::string reason;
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

namespace json_rules_detail {
inline const Json* FindMember(const Json& j, std::string_view name) {
    if (!j.is_object())
        throw JsonShapeError("expected a JSON object holding \"" + std::string(name) + "\"");
    const auto it = j.find(name);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// A stored number as T. Whole numbers must be stored as whole numbers within T's
// range, and floating ones must be finite numbers within float's range: the
// parser's own conversions would wrap, or be undefined, for the rest.
template <typename T>
T ValueAs(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            throw JsonShapeError(std::string("must be true or false, not ") + j.type_name());
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        bool inRange = false;
        if (j.is_number_unsigned()) {
            inRange =
                j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else if (j.is_number_integer()) {
            const std::int64_t v = j.get<std::int64_t>();
            inRange = v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                      (v < 0 || static_cast<std::uint64_t>(v) <=
                                    static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
        } else {
            throw JsonShapeError(std::string("must be a whole number, not ") +
                                 (j.is_number() ? "a fraction" : j.type_name()));
        }
        if (!inRange)
            throw JsonShapeError("is " + j.dump() + ", beyond what the game can hold");
        return j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            throw JsonShapeError(std::string("must be a number, not ") + j.type_name());
        const double v = j.get<double>();
        if (!std::isfinite(v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            throw JsonShapeError("is " + j.dump() + ", beyond what the game can hold");
        return static_cast<T>(v);
    } else {
        T value{};
        j.get_to(value);
        return value;
    }
}

// ValueAs for the member or element called name, with the fault naming it.
template <typename T>
T ValueNamed(const Json& j, std::string_view name) {
    try {
        return ValueAs<T>(j);
    } catch (const JsonShapeError& e) {
        throw e.Within(name);
    } catch (const std::exception& e) {
        throw JsonShapeError(std::string(name), std::string("cannot be read: ") + e.what());
    }
}
}  // namespace json_rules_detail

// The member name of j as a T, or fallback when j lacks it (or holds null). A
// member of the wrong kind throws, so a damaged text is not taken for a default.
template <typename T>
T ReadMember(const Json& j, std::string_view name, T fallback) {
    const Json* member = json_rules_detail::FindMember(j, name);
    return member != nullptr ? json_rules_detail::ValueNamed<T>(*member, name)
                             : std::move(fallback);
}

// Overwrites out with the member name of j when j has it; otherwise leaves the
// value the record's constructor gave it.
template <typename T>
void ReadMemberInto(const Json& j, std::string_view name, T& out) {
    if (const Json* member = json_rules_detail::FindMember(j, name))
        out = json_rules_detail::ValueNamed<T>(*member, name);
}

// Throws naming the member unless min <= value <= max (a NaN is outside every range).
template <typename T>
void RequireInRange(std::string_view name, T value, T min, T max) {
    if (!(value >= min && value <= max)) {
        throw JsonShapeError(std::string(name), "is " + Json(value).dump() + ", expected " +
                                                    Json(min).dump() + " to " + Json(max).dump());
    }
}

// The list under name; a missing list reads as empty. A list longer than maxCount
// is refused before its elements are read.
template <typename T>
std::vector<T> ReadList(const Json& j, std::string_view name,
                        std::size_t maxCount = std::numeric_limits<std::size_t>::max()) {
    std::vector<T> list;
    const Json* member = json_rules_detail::FindMember(j, name);
    if (member == nullptr)
        return list;
    if (!member->is_array())
        throw JsonShapeError(std::string(name), "must be a JSON array");
    if (member->size() > maxCount) {
        throw JsonShapeError(std::string(name), "holds " + std::to_string(member->size()) +
                                                    " entries, expected at most " +
                                                    std::to_string(maxCount));
    }
    list.reserve(member->size());
    for (const Json& element : *member) {
        const std::string at = std::string(name) + "[" + std::to_string(list.size()) + "]";
        list.push_back(json_rules_detail::ValueNamed<T>(element, at));
    }
    return list;
}

// Fills map from an object named by the values: each named entry overwrites the
// map's entry, entries the text lacks are kept, unknown names are ignored.
template <typename Map>
void EnumMapFromJson(const Json& j, Map& map, EnumNames<typename Map::key_type> names) {
    if (!j.is_object())
        throw JsonShapeError("an enum-keyed map must be a JSON object");
    for (const auto& [name, value] : j.items()) {
        if (const auto key = EnumFromName<typename Map::key_type>(name, names)) {
            map[*key] = json_rules_detail::ValueNamed<typename Map::mapped_type>(value, name);
        }
    }
}

// The whole number name of j within [min, max], or fallback when j lacks it.
template <typename T>
T ReadMemberInRange(const Json& j, std::string_view name, T fallback, T min, T max) {
    const Json* member = json_rules_detail::FindMember(j, name);
    if (member == nullptr)
        return fallback;
    const T value = json_rules_detail::ValueNamed<T>(*member, name);
    RequireInRange(name, value, min, max);
    return value;
}

}  // namespace rr
