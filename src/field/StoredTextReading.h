#pragma once

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/BoundedJsonReader.h"
#include "platform/Json.h"

namespace rr::stored_text {

// Reads a whole text as a T, or leaves nullptr and a message naming the source.
template <typename T>
std::shared_ptr<T> Parse(std::string_view text, std::string_view source, const char* what,
                         std::string& error) {
    auto data = std::make_shared<T>();
    try {
        BoundedJsonReader::Parse(text).get_to(*data);
    } catch (const std::exception& e) {
        error = fmt::format("{}: the {} text does not parse: {}", source, what, e.what());
        return nullptr;
    }
    return data;
}

}  // namespace rr::stored_text
