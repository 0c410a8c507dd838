#pragma once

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
inline void from_json(const Json& j, Int2& v) {
    v.x = j.value("x", 0);
    v.y = j.value("y", 0);
}

}  // namespace rr

namespace nlohmann {

template <>
struct adl_serializer<glm::vec2> {
    static void to_json(rr::Json& j, const glm::vec2& v) { j = rr::Json{{"x", v.x}, {"y", v.y}}; }
    static void from_json(const rr::Json& j, glm::vec2& v) {
        v.x = j.value("x", 0.0f);
        v.y = j.value("y", 0.0f);
    }
};

template <>
struct adl_serializer<glm::vec3> {
    static void to_json(rr::Json& j, const glm::vec3& v) {
        j = rr::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
    static void from_json(const rr::Json& j, glm::vec3& v) {
        v.x = j.value("x", 0.0f);
        v.y = j.value("y", 0.0f);
        v.z = j.value("z", 0.0f);
    }
};

}  // namespace nlohmann
