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

    // How long a save waits for another process that holds the file: a few milliseconds,
    // so a locked store costs a frame no more than that. The save then fails, says so, and
    // the next save point tries again.
    static constexpr std::chrono::milliseconds kPlayBusyTimeout{4};
    // Opening runs before the first frame and may wait longer.
    static constexpr std::chrono::milliseconds kOpenBusyTimeout{2000};

    // Opens the store at path, creating the file and its parent folders when
    // missing: the folders readable by their owner only, the file and its
    // write-ahead log read and written by the owner only (an older save with
    // wider permissions is narrowed). Writes and reads that fail later are
    // reported through log. A second process holding the file is waited for
    // up to busyTimeout.
    static OpenResult Open(const std::filesystem::path& path, ILog& log,
                           std::chrono::milliseconds busyTimeout = kPlayBusyTimeout);

    // Writes a consistent copy of the whole store to target, in place of any file there,
    // readable by the owner only. A process killed meanwhile leaves target as it was.
    bool CopyTo(const std::filesystem::path& target, std::string& error);
    // Empties the store for a new game after copying it to backup (CopyTo), so a kill at any
    // moment leaves the old save whole in one place or the other. An empty store leaves an
    // older copy alone. When either step fails the store is kept as it was.
    bool ClearKeepingCopy(const std::filesystem::path& backup, std::string& error);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    StoredKind KindOf(std::string_view key) const override;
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
    // Steps a prepared statement that answers no rows; a failure is logged.
    bool Exec(sqlite3_stmt* stmt);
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
    // The transaction's own statements, prepared once like the others so that a save parses
    // no SQL.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* savepoint_ = nullptr;
    sqlite3_stmt* rollbackToSavepoint_ = nullptr;
    sqlite3_stmt* releaseSavepoint_ = nullptr;
    int depth_ = 0;
    // Set when a write or the BEGIN of the current transaction failed: the
    // transaction then keeps nothing and reports false.
    bool doomed_ = false;
};

}  // namespace rr
