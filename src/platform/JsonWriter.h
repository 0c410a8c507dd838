#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/Vec.h"

namespace rr {

// Writes compact JSON text onto the end of a string, value by value in the order of the
// calls, without building a tree first. The string is the caller's: a record saved again and
// again is written into the same string, whose capacity is kept, so a save need not reach the
// heap. The bytes are those of the JSON library's compact dump of the same values (numbers,
// escapes and the replacement of bytes that are not UTF-8 included), so a record written
// either way reads back the same and stored texts keep their form.
//
// The caller keeps the shape: members only inside objects, each after its Key. Objects and
// arrays nest at most kMaxDepth deep.
class JsonWriter {
  public:
    static constexpr int kMaxDepth = 64;

    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the open object.
    JsonWriter& Key(std::string_view name);

    JsonWriter& Int(std::int64_t value);
    // A fraction as the library writes one (1.0, 0.1, 1e+16); a value that is not finite is
    // written as null, which the library does too.
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view text);
    JsonWriter& Null();
    // A whole tree, as the library's compact dump with replaced bad bytes writes it. Only a
    // kind this writer has no form for (binary data, or a tree nested past kMaxDepth) goes
    // through the dump itself, which reaches the heap.
    JsonWriter& Value(const Json& value);

    // A cell as stored: "x", "y" and its length "magnitude".
    JsonWriter& Cell(Int2 v);
    JsonWriter& Vector(Vec2 v);
    JsonWriter& Vector(Vec3 v);

  private:
    // The comma before a value that is not the first of its container.
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view text);

    std::string& out_;
    // One bit per open container, set while it has no element yet.
    std::uint64_t empty_ = 0;
    int depth_ = 0;
    bool afterKey_ = false;
};

}  // namespace rr
