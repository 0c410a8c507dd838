/*
 * Turns JSON text into a tree and reads it through readers that each hold one node and the path
 * that led to it. Object, ArrayAt and Element step down and extend the path, and the typed getters
 * check a value's kind before converting it. A failed check in a reader goes through Fail, which
 * throws. A reader only refers to its node, so the parsed Json must outlive the readers made from
 * it.
 */
#include "platform/StrictJsonReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/BoundedJsonReader.h"

namespace rr {

Json StrictJsonReader::Parse(const std::string& file, std::string_view text) {
    // The parse_error and out_of_range handlers must stay ahead of the one for Json::exception,
    // their base class, which would otherwise take both.
    try {
        return BoundedJsonReader::Parse(text);
    } catch (const Json::parse_error& e) {
        throw AssetErrorException(AssetError{file, BoundedJsonReader::FaultPath(text),
                                             std::string("not valid JSON (") + e.what() + ")"});
    } catch (const Json::out_of_range& e) {
        // A number past a double's range ("1e309") is refused by the parser itself.
        throw AssetErrorException(
            AssetError{file, BoundedJsonReader::FaultPath(text),
                       std::string("expected a number a double can hold (") + e.what() + ")"});
    } catch (const Json::exception& e) {
        throw AssetErrorException(LibraryFault(file, BoundedJsonReader::FaultPath(text), e));
    } catch (const JsonBoundsError& e) {
        throw AssetErrorException(AssetError{file, "", std::string("refused: ") + e.what()});
    }
}

// An empty member means the node itself. On path "waves", "[2]" gives "waves[2]" without a dot,
// and "speed" on that gives "waves[2].speed".
std::string StrictJsonReader::PathOf(std::string_view member) const {
    if (path_.empty())
        return std::string(member);
    if (member.empty())
        return path_;
    if (member[0] == '[')
        return path_ + std::string(member);
    return path_ + "." + std::string(member);
}

void StrictJsonReader::Fail(std::string_view member, std::string expected) const {
    throw AssetErrorException(AssetError{file_, PathOf(member), std::move(expected)});
}

// The reference points into the tree under node_. Fail never returns, so the end iterator is not
// dereferenced.
const Json& StrictJsonReader::Member(std::string_view member, const char* expected) const {
    if (!node_.is_object())
        Fail("", "expected an object");
    auto it = node_.find(member);
    if (it == node_.end())
        Fail(member, std::string("missing; expected ") + expected);
    return *it;
}

StrictJsonReader StrictJsonReader::Object(std::string_view member) const {
    const Json& j = Member(member, "an object");
    if (!j.is_object())
        Fail(member, "expected an object");
    return StrictJsonReader(file_, j, PathOf(member));
}

StrictJsonReader StrictJsonReader::ArrayAt(std::string_view member) const {
    const Json& j = Member(member, "an array");
    if (!j.is_array())
        Fail(member, "expected an array");
    return StrictJsonReader(file_, j, PathOf(member));
}

StrictJsonReader StrictJsonReader::Element(std::size_t i) const {
    // The bounds check has to come first, since indexing a const array past its end is undefined.
    if (!node_.is_array() || i >= node_.size())
        Fail(fmt::format("[{}]", i), "missing; expected an element");
    return StrictJsonReader(file_, node_[i], PathOf(fmt::format("[{}]", i)));
}

std::size_t StrictJsonReader::Size() const {
    // A node of another kind counts as 0, even an object with members, so a loop over Size does
    // nothing instead of failing.
    return node_.is_array() ? node_.size() : 0;
}

namespace {
// A number a float holds: a double past float's range would turn undefined when converted.
bool IsFloat(const Json& j) {
    // Integers count as numbers too, so 3 reads as 3.0f, while 1e39 fits a double but not a float
    // and is refused.
    if (!j.is_number())
        return false;
    const double v = j.get<double>();
    return std::isfinite(v) &&
           std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool IsInt32(const Json& j) {
    // 3.0 is stored as floating point and refused. The range is compared in 64 bits, so 2147483648
    // is seen as one above the limit instead of wrapping when narrowed.
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        return v >= std::numeric_limits<std::int32_t>::min() &&
               v <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}
}  // namespace

std::int32_t StrictJsonReader::Int(std::string_view member) const {
    const Json& j = Member(member, "a whole number");
    if (!IsInt32(j))
        Fail(member, "expected a whole number");
    return j.get<std::int32_t>();
}

float StrictJsonReader::Float(std::string_view member) const {
    const Json& j = Member(member, "a number");
    if (!IsFloat(j))
        Fail(member, "expected a number");
    return j.get<float>();
}

bool StrictJsonReader::Bool(std::string_view member) const {
    const Json& j = Member(member, "true or false");
    if (!j.is_boolean())
        Fail(member, "expected true or false");
    return j.get<bool>();
}

std::string StrictJsonReader::String(std::string_view member) const {
    const Json& j = Member(member, "a string");
    if (!j.is_string())
        Fail(member, "expected a string");
    return j.get<std::string>();
}

std::int32_t StrictJsonReader::AsInt() const {
    // The empty member makes the error name this node's own path, as for an element reached by
    // index.
    if (!IsInt32(node_))
        Fail("", "expected a whole number");
    return node_.get<std::int32_t>();
}

float StrictJsonReader::AsFloat() const {
    if (!IsFloat(node_))
        Fail("", "expected a number");
    return node_.get<float>();
}

std::string StrictJsonReader::AsString() const {
    if (!node_.is_string())
        Fail("", "expected a string");
    return node_.get<std::string>();
}

AssetError StrictJsonReader::LibraryFault(const std::string& file, const std::string& member,
                                          const Json::exception& e) {
    return AssetError{file, member, std::string("cannot be read (") + e.what() + ")"};
}

}  // namespace rr
