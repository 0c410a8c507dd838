#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

// Stored texts keep their members in record order.
using Json = nlohmann::ordered_json;

// An Int2 is written as "x", "y" and its length "magnitude"; reading ignores the length.
inline void to_json(Json& j, const Int2& v) {
    j = Json{{"x", v.x}, {"y", v.y}, {"magnitude", v.magnitude()}};
}
namespace json_detail {
// A stored coordinate or component: a missing one reads as 0; one of the wrong kind,
// or out of the range of the type, throws rather than wrapping.
inline double StoredNumber(const Json& j, const char* name, bool whole, double limit) {
    if (!j.is_object())
        throw std::invalid_argument(std::string("must be an object, not ") + j.type_name());
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return 0.0;
    const bool fits = whole ? it->is_number_integer() : it->is_number();
    const double value = fits ? it->get<double>() : 0.0;
    if (!fits || !std::isfinite(value) || std::fabs(value) > limit)
        throw std::invalid_argument(std::string("\"") + name + "\" is " + it->dump() +
                                    (whole ? ", expected a whole number" : ", expected a number") +
                                    " the game can hold");
    return value;
}
}  // namespace json_detail

inline void from_json(const Json& j, Int2& v) {
    constexpr double kLimit = 2147483647.0;
    v.x = static_cast<std::int32_t>(json_detail::StoredNumber(j, "x", true, kLimit));
    v.y = static_cast<std::int32_t>(json_detail::StoredNumber(j, "y", true, kLimit));
}

}  // namespace rr

namespace nlohmann {

template <>
struct adl_serializer<glm::vec2> {
    static void to_json(rr::Json& j, const glm::vec2& v) { j = rr::Json{{"x", v.x}, {"y", v.y}}; }
    static void from_json(const rr::Json& j, glm::vec2& v) {
        constexpr double kLimit = std::numeric_limits<float>::max();
        v.x = static_cast<float>(rr::json_detail::StoredNumber(j, "x", false, kLimit));
        v.y = static_cast<float>(rr::json_detail::StoredNumber(j, "y", false, kLimit));
    }
};

template <>
struct adl_serializer<glm::vec3> {
    static void to_json(rr::Json& j, const glm::vec3& v) {
        j = rr::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
    static void from_json(const rr::Json& j, glm::vec3& v) {
        constexpr double kLimit = std::numeric_limits<float>::max();
        v.x = static_cast<float>(rr::json_detail::StoredNumber(j, "x", false, kLimit));
        v.y = static_cast<float>(rr::json_detail::StoredNumber(j, "y", false, kLimit));
        v.z = static_cast<float>(rr::json_detail::StoredNumber(j, "z", false, kLimit));
    }
};

}  // namespace nlohmann
