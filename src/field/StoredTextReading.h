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
    Json json;
    try {
        json = BoundedJsonReader::Parse(text);
    } catch (const Json::exception& e) {
        // The parser stops at a member, a number past a double's range included: name it.
        const std::string member = BoundedJsonReader::FaultPath(text);
        error =
            fmt::format("{}: the {} text does not parse{}: {}", source, what,
                        member.empty() ? std::string() : " at member \"" + member + "\"", e.what());
        return nullptr;
    } catch (const std::exception& e) {
        error = fmt::format("{}: the {} text does not parse: {}", source, what, e.what());
        return nullptr;
    }
    try {
        json.get_to(*data);
    } catch (const std::exception& e) {
        error = fmt::format("{}: the {} text does not parse: {}", source, what, e.what());
        return nullptr;
    }
    return data;
}

}  // namespace rr::stored_text
