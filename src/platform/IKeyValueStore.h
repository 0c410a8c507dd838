#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rr {

// What a key of the store holds. Readers ask before a typed read, so a value of
// the wrong kind (a file edited by hand, or by another program) is told apart from
// a missing one instead of reading as the fallback.
enum class StoredKind {
    Missing,
    // A whole number within 32 bits, as SetInt writes.
    Integer,
    // A text, as SetString writes.
    Text,
    // Anything else a store file can hold (a fraction, bytes, a whole number past 32
    // bits); GetString returns it as text, so it can be kept aside.
    Other,
};

// The persistent store of integers and strings the game saves its progress in.
class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual StoredKind KindOf(std::string_view key) const = 0;
    // The stored integer, or fallback when the key is missing or holds a string.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // The stored string, or fallback when the key is missing or holds an integer. A
    // value of StoredKind::Other is returned in its text form.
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
