#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rr {

// The save file on disk: one SQLite table of keys and values in WAL mode, so a
// process killed at any moment leaves either the previous or the new commit.
class SqliteKeyValueStore final : public IKeyValueStore {
  public:
    // The opened store, or nothing and a message naming the path and the cause.
    struct OpenResult {
        std::unique_ptr<SqliteKeyValueStore> store;
        std::string error;

        explicit operator bool() const { return store != nullptr; }
    };

    // Opens the store at path, creating the file and its parent folders when
    // missing. Writes and reads that fail later are reported through log. A
    // second process holding the file is waited for up to busyTimeout.
    static OpenResult Open(const std::filesystem::path& path, ILog& log,
                           std::chrono::milliseconds busyTimeout = std::chrono::seconds(5));

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Transaction(const std::function<void()>& fn) override;
    std::vector<std::string> Keys() const override;

    const std::filesystem::path& Path() const { return path_; }

  private:
    SqliteKeyValueStore(std::filesystem::path path, sqlite3* db, ILog& log);

    bool Prepare(std::string& error);
    bool Exec(const char* sql);
    // Steps a bound write statement; a failure inside a transaction dooms it.
    void RunWrite(sqlite3_stmt* stmt, std::string_view key);
    void ReportError(std::string_view what, std::string_view key) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    ILog& log_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    int depth_ = 0;
    // Set when a write or the BEGIN of the current transaction failed: the
    // transaction then keeps nothing and reports false.
    bool doomed_ = false;
};

}  // namespace rr
