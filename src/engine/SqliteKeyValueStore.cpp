#include "engine/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/StorePaths.h"

namespace rr {

namespace {

// SQLite reads a null pointer as SQL NULL, so an empty view is bound as an empty text. The
// text is not copied: every statement is stepped and reset (StatementScope) while the caller's
// view is alive, and the reset clears the binding before the view can go.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(),
                               static_cast<sqlite3_uint64>(text.size()), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Resets a statement when the scope ends, so an early return never leaves it busy.
class StatementScope {
  public:
    explicit StatementScope(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementScope() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

  private:
    sqlite3_stmt* stmt_;
};

// Runs a pragma that answers with one text row and hands the answer back.
bool QueryPragma(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        answer = ColumnText(stmt, 0);
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Narrows a file of the save to its owner when it is open to others, and with create makes
// it, private from the start, when it is missing. A file that is there is changed by name and
// never opened: closing a descriptor drops every lock this process holds on its file, SQLite's
// included, and a later opener that finds the save's shared memory unlocked rebuilds it under
// the mapping of the game playing on it. SQLite gives the write-ahead log and its index the
// mode of the main file, so a main file made here keeps all three private; the files of an
// older save are narrowed. Only a regular file is changed, so a symbolic link in the owner's
// private folder never turns the save's mode onto another file.
void MakePrivate(const std::filesystem::path& path, bool create) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode) && (st.st_mode & 0777) != kOwnerOnly)
            ::chmod(path.c_str(), kOwnerOnly);
        return;
    }
    if (!create)
        return;
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd >= 0)
        ::close(fd);  // A file made just now, which nothing holds yet.
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path with = path;
    with += suffix;
    return with;
}

// Flushes a file or folder to the disk; false when it cannot be opened or flushed.
bool SyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(const std::filesystem::path& path,
                                                          ILog& log,
                                                          std::chrono::milliseconds busyTimeout) {
    OpenResult result;
    std::error_code ec;
    // An absolute path keeps names such as ":memory:" meaning a file beside the game.
    const std::filesystem::path full = path.empty() ? path : std::filesystem::absolute(path, ec);
    if (path.empty() || ec) {
        result.error =
            fmt::format("Cannot open the save store at \"{}\": not a usable path", path.string());
        return result;
    }
    if (full.has_parent_path()) {
        ec = StorePaths::CreatePrivateFolders(full.parent_path());
        if (ec) {
            result.error = fmt::format(
                "Cannot open the save store at \"{}\": cannot create "
                "the folder \"{}\": {}",
                full.string(), full.parent_path().string(), ec.message());
            return result;
        }
    }

    // Before SQLite opens them, so that it makes none of them itself with a wider mode.
    MakePrivate(full, true);
    MakePrivate(WithSuffix(full, "-wal"), false);
    MakePrivate(WithSuffix(full, "-shm"), false);
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(full.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](std::string_view cause) {
        result.error =
            fmt::format("Cannot open the save store at \"{}\": {}", full.string(), cause);
        sqlite3_close_v2(db);
        return std::move(result);
    };
    if (rc != SQLITE_OK)
        return fail(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db, static_cast<int>(std::max(busyTimeout, kOpenBusyTimeout).count()));

    std::string mode;
    if (!QueryPragma(db, "PRAGMA journal_mode=WAL", mode))
        return fail(sqlite3_errmsg(db));
    if (mode != "wal") {
        log.Info(
            fmt::format("Save store \"{}\" keeps a rollback journal: the file system has no "
                        "write-ahead log",
                        full.string()));
    }
    std::string ignored;
    if (!QueryPragma(db, "PRAGMA synchronous=FULL", ignored))
        return fail(sqlite3_errmsg(db));
    const char* schema =
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
        "WITHOUT ROWID";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }

    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(full, db, log));
    std::string error;
    if (!store->Prepare(error)) {
        result.error =
            fmt::format("Cannot open the save store at \"{}\": {}", full.string(), error);
        return result;
    }
    result.store = std::move(store);
    return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path, sqlite3* db, ILog& log)
    : path_(std::move(path)), db_(db), log_(log) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    for (sqlite3_stmt* stmt : {get_, set_, delete_, keys_, begin_, commit_, rollback_, savepoint_,
                               rollbackToSavepoint_, releaseSavepoint_})
        sqlite3_finalize(stmt);
    if (sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

bool SqliteKeyValueStore::Prepare(std::string& error) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT value FROM kv WHERE key = ?1"},
        {&set_,
         "INSERT INTO kv (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&keys_, "SELECT key FROM kv ORDER BY key"},
        // IMMEDIATE takes the write lock up front, so a second writer waits for the busy
        // timeout here instead of failing halfway through a transaction.
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&savepoint_, "SAVEPOINT rr_nested"},
        {&rollbackToSavepoint_, "ROLLBACK TO rr_nested"},
        {&releaseSavepoint_, "RELEASE rr_nested"},
    };
    for (const auto& [stmt, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool SqliteKeyValueStore::Exec(sqlite3_stmt* stmt) {
    StatementScope scope(stmt);
    if (sqlite3_step(stmt) == SQLITE_DONE)
        return true;
    log_.Error(fmt::format("Save store \"{}\": {} failed: {}", path_.string(), sqlite3_sql(stmt),
                           sqlite3_errmsg(db_)));
    return false;
}

void SqliteKeyValueStore::ReportError(std::string_view what, std::string_view key) const {
    log_.Error(fmt::format("Save store \"{}\": {} \"{}\" failed: {}", path_.string(), what, key,
                           sqlite3_errmsg(db_)));
}

void SqliteKeyValueStore::RunWrite(sqlite3_stmt* stmt, std::string_view key) {
    if (sqlite3_step(stmt) == SQLITE_DONE)
        return;
    ReportError("writing", key);
    if (depth_ > 0)
        doomed_ = true;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    StatementScope scope(get_);
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        ReportError("reading", key);
    return rc == SQLITE_ROW;
}

StoredKind SqliteKeyValueStore::KindOf(std::string_view key) const {
    StatementScope scope(get_);
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            ReportError("reading", key);
        return StoredKind::Missing;
    }
    switch (sqlite3_column_type(get_, 0)) {
        case SQLITE_TEXT:
            return StoredKind::Text;
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
            return value < std::numeric_limits<std::int32_t>::min() ||
                           value > std::numeric_limits<std::int32_t>::max()
                       ? StoredKind::Other
                       : StoredKind::Integer;
        }
        default:
            return StoredKind::Other;
    }
}

std::int32_t SqliteKeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    StatementScope scope(get_);
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            ReportError("reading", key);
        return fallback;
    }
    if (sqlite3_column_type(get_, 0) != SQLITE_INTEGER)
        return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
    // Only this store writes the file, but a value beyond 32 bits must not wrap.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}

void SqliteKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    if (depth_ > 0 && doomed_)
        return;
    StatementScope scope(set_);
    BindText(set_, 1, key);
    sqlite3_bind_int64(set_, 2, value);
    RunWrite(set_, key);
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    StatementScope scope(get_);
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            ReportError("reading", key);
        return std::string(fallback);
    }
    if (sqlite3_column_type(get_, 0) == SQLITE_INTEGER) {
        // An integer past 32 bits is no integer of this store: its text keeps it.
        const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            return std::string(fallback);
        }
    }
    return ColumnText(get_, 0);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (depth_ > 0 && doomed_)
        return;
    StatementScope scope(set_);
    BindText(set_, 1, key);
    if (BindText(set_, 2, value) != SQLITE_OK) {
        ReportError("writing", key);
        if (depth_ > 0)
            doomed_ = true;
        return;
    }
    RunWrite(set_, key);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    if (depth_ > 0 && doomed_)
        return;
    StatementScope scope(delete_);
    BindText(delete_, 1, key);
    RunWrite(delete_, key);
}

bool SqliteKeyValueStore::Transaction(const std::function<void()>& fn) {
    if (depth_ > 0) {
        // A nested transaction is a savepoint of the outer one: it can drop its
        // own writes when fn throws, and lands only when the outer one commits.
        const bool saved = !doomed_ && Exec(savepoint_);
        if (!saved)
            doomed_ = true;
        ++depth_;
        try {
            fn();
        } catch (...) {
            --depth_;
            if (saved && sqlite3_get_autocommit(db_) == 0) {
                Exec(rollbackToSavepoint_);
                Exec(releaseSavepoint_);
            }
            throw;
        }
        --depth_;
        if (saved && !Exec(releaseSavepoint_))
            doomed_ = true;
        return !doomed_;
    }

    const bool begun = Exec(begin_);
    doomed_ = !begun;
    depth_ = 1;
    auto rollback = [&] {
        if (sqlite3_get_autocommit(db_) == 0)
            Exec(rollback_);
        depth_ = 0;
        doomed_ = false;
    };
    try {
        fn();
    } catch (...) {
        rollback();
        throw;
    }
    if (doomed_ || !Exec(commit_)) {
        rollback();
        return false;
    }
    depth_ = 0;
    return true;
}

bool SqliteKeyValueStore::CopyTo(const std::filesystem::path& target, std::string& error) {
    // The copy is made under a temporary name and renamed over target when complete, so
    // target is never half written.
    const std::filesystem::path temp = WithSuffix(target, ".tmp");
    auto failed = [&](std::string cause) {
        error = fmt::format("cannot copy the save to \"{}\": {}", target.string(), cause);
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    };
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return failed(std::strerror(errno));
    // VACUUM INTO fills an empty file it finds; made here, the copy is private from the start.
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0)
        return failed(std::strerror(errno));
    ::close(fd);

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &stmt, nullptr) != SQLITE_OK)
        return failed(sqlite3_errmsg(db_));
    const std::string tempName = temp.string();
    BindText(stmt, 1, tempName);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return failed(sqlite3_errmsg(db_));
    if (!SyncPath(temp, O_RDONLY))
        return failed(std::strerror(errno));
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec)
        return failed(ec.message());
    SyncPath(target.has_parent_path() ? target.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    return true;
}

bool SqliteKeyValueStore::ClearKeepingCopy(const std::filesystem::path& backup,
                                           std::string& error) {
    if (!Keys().empty() && !CopyTo(backup, error))
        return false;
    if (!Transaction([this] {
            for (const auto& key : Keys())
                DeleteKey(key);
        })) {
        error = "the store did not commit";
        return false;
    }
    return true;
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    StatementScope scope(keys_);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW)
        keys.push_back(ColumnText(keys_, 0));
    if (rc != SQLITE_DONE)
        ReportError("listing", "keys");
    return keys;
}

}  // namespace rr
