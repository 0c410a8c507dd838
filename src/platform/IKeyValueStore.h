#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rr {

// The persistent store of integers and strings the game saves its progress in.
class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The stored integer, or fallback when the key is missing or holds a string.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // The stored string, or fallback when the key is missing or holds an integer.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Runs fn so that every write inside it lands together or not at all. When fn
    // throws, nothing it wrote is kept and the exception goes on to the caller. A
    // transaction begun inside another joins the outer one. Returns false when the
    // writes could not be committed (they are then all discarded).
    virtual bool Transaction(const std::function<void()>& fn) = 0;

    // Every key, sorted, for dumps and tests.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace rr
