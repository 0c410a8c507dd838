#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/AssetError.h"
#include "platform/Json.h"

namespace rr {

// Reads designer data where every member is required and of a fixed kind. The
// first member that is missing or of the wrong kind throws AssetErrorException
// naming the file and the member's path.
class StrictJsonReader {
  public:
    StrictJsonReader(std::string file, const Json& node, std::string path = {})
        : file_(std::move(file)), node_(node), path_(std::move(path)) {}

    // Parses text as JSON, or throws naming the file.
    static Json Parse(const std::string& file, std::string_view text);

    StrictJsonReader Object(std::string_view member) const;
    StrictJsonReader ArrayAt(std::string_view member) const;
    StrictJsonReader Element(std::size_t i) const;
    std::size_t Size() const;
    bool Has(std::string_view member) const { return node_.is_object() && node_.contains(member); }

    std::int32_t Int(std::string_view member) const;
    float Float(std::string_view member) const;
    bool Bool(std::string_view member) const;
    std::string String(std::string_view member) const;

    std::int32_t AsInt() const;
    float AsFloat() const;
    std::string AsString() const;

    [[noreturn]] void Fail(std::string_view member, std::string expected) const;

    // The line for an error the JSON library raised past the reader's own checks, which a
    // loader's entry point turns into its result instead of letting it end the game.
    static AssetError LibraryFault(const std::string& file, const std::string& member,
                                   const Json::exception& e);

    const Json& node() const { return node_; }
    const std::string& file() const { return file_; }
    std::string PathOf(std::string_view member) const;

  private:
    const Json& Member(std::string_view member, const char* expected) const;

    std::string file_;
    const Json& node_;
    std::string path_;
};

}  // namespace rr
