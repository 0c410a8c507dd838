#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace rr {

// What is wrong with a designer file, as one line a person can act on:
// the file, the member and what was expected.
struct AssetError {
    std::string file;
    std::string member;
    std::string expected;

    std::string Message() const {
        std::string m = file;
        if (!member.empty())
            m += ": member '" + member + "'";
        m += ": " + expected;
        return m;
    }
};

// A loaded value or the error that stopped the load.
template <typename T>
class AssetResult {
  public:
    AssetResult(T value) : value_(std::move(value)) {}           // NOLINT: implicit on purpose
    AssetResult(AssetError error) : error_(std::move(error)) {}  // NOLINT

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const AssetError& error() const { return *error_; }

  private:
    std::optional<T> value_;
    std::optional<AssetError> error_;
};

// Thrown inside a loader to stop at the first bad member; the loader's entry
// point turns it into an AssetResult, so it never leaves the loader.
struct AssetErrorException : std::runtime_error {
    explicit AssetErrorException(AssetError e)
        : std::runtime_error(e.Message()), error(std::move(e)) {}
    AssetError error;
};

}  // namespace rr
