/*
 * Runs one set of cases against three key-value stores to hold them to the same behaviour, then
 * checks what only the SQLite store and the save lock must do on disk. A shared case gets its
 * store from the factory passed as the test parameter, and its teardown requires that no error was
 * logged. The file cases look at a database through further connections, raw SQLite calls or a
 * second process, because the writing connection also sees its own uncommitted data. That second
 * process is this same program, started again with a test filter and told its paths by environment
 * variables.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/PassThroughKeyValueStore.h"
#include "engine/SaveLock.h"
#include "engine/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace rr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// One way to make a store for the shared cases. The name ends up in the test names, so it must be
// unique and made of characters that GoogleTest accepts there. The factory gets a folder and a
// log, which a store without a file can ignore.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IKeyValueStore>(const fs::path&, ILog&)> make;
};

const StoreKind kMemory{"Memory", [](const fs::path&, ILog&) -> std::unique_ptr<IKeyValueStore> {
                            return std::make_unique<MemoryKeyValueStore>();
                        }};
const StoreKind kSqlite{"Sqlite",
                        [](const fs::path& dir, ILog& log) -> std::unique_ptr<IKeyValueStore> {
                            // Only the store is taken from the open result, so an error text is
                            // lost here; a null store is caught by the assertion in SetUp.
                            return std::move(SqliteKeyValueStore::Open(dir / "save.db", log).store);
                        }};

// A pass-through store over a store of its own, which hands some of the keys the cases write to
// the other side, so every case reads and writes across both sides.
class OwningPassThrough final : public IKeyValueStore {
  public:
    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    StoredKind KindOf(std::string_view key) const override { return store_.KindOf(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return store_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, std::int32_t value) override { store_.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return store_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        store_.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
    bool Transaction(const std::function<void()>& fn) override { return store_.Transaction(fn); }
    std::vector<std::string> Keys() const override { return store_.Keys(); }

  private:
    MemoryKeyValueStore through_;
    // The listed keys and the other keys end up on different sides. The rollback case, for
    // instance, writes "Wave" and "currency", which are listed, together with "Level" and "Tutor",
    // which are not, so discarding it must reach both stores. through_ is declared first because
    // members are built in that order and store_ is built from it.
    PassThroughKeyValueStore store_{through_, {"Wave", "currency", "inner kept", ""}};
};

const StoreKind kPassThrough{"PassThrough",
                             [](const fs::path&, ILog&) -> std::unique_ptr<IKeyValueStore> {
                                 return std::make_unique<OwningPassThrough>();
                             }};

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store_ = GetParam().make(folder_.path(), log_);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the cases can
        // use store_ without checking it.
        ASSERT_NE(store_, nullptr);
    }
    // Runs after the cases that throw on purpose too: a transaction dropped by an exception must
    // not count as a logged error.
    void TearDown() override { EXPECT_EQ(log_.ErrorCount(), 0u); }

    // Members are destroyed in reverse order, so the store goes first, while its log and the
    // folder holding its file still exist. Keep store_ last.
    TempFolder folder_;
    CapturingLog log_;
    std::unique_ptr<IKeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, KeysHoldOneKindAndFallBackOtherwise) {
    EXPECT_FALSE(store_->HasKey("Wave"));
    EXPECT_EQ(store_->GetInt("Wave", 7), 7);
    EXPECT_EQ(store_->GetString("Wave", "none"), "none");

    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit a
    // 32-bit int, which would give the plain literal a wider type.
    store_->SetInt("Wave", -2147483647 - 1);
    EXPECT_TRUE(store_->HasKey("Wave"));
    EXPECT_EQ(store_->GetInt("Wave", 7), -2147483647 - 1);
    // Reading a key as the kind it does not hold gives the fallback; the number is not turned into
    // text.
    EXPECT_EQ(store_->GetString("Wave", "none"), "none");

    store_->SetString("Wave", "");
    EXPECT_TRUE(store_->HasKey("Wave"));
    EXPECT_EQ(store_->GetString("Wave", "none"), "");
    EXPECT_EQ(store_->GetInt("Wave", 7), 7);

    // Writing the other kind replaces both the value and its kind, so the text read below falls
    // back again.
    store_->SetInt("Wave", 2147483647);
    EXPECT_EQ(store_->GetInt("Wave"), 2147483647);
    EXPECT_EQ(store_->GetString("Wave", "none"), "none");

    store_->DeleteKey("Wave");
    // Deleting a key that is absent does nothing, and by the check in TearDown it logs no error
    // either.
    store_->DeleteKey("never there");
    EXPECT_FALSE(store_->HasKey("Wave"));
    EXPECT_EQ(store_->GetInt("Wave", 7), 7);
}

TEST_P(KeyValueStoreTest, KindOfTellsWhatAKeyHolds) {
    EXPECT_EQ(store_->KindOf("Level"), StoredKind::Missing);
    store_->SetInt("Level", 3);
    EXPECT_EQ(store_->KindOf("Level"), StoredKind::Integer);
    // Digits written as text must stay text. In SQLite this depends on the column type, since a
    // column with integer affinity would store '3' as a number.
    store_->SetString("Level", "3");
    EXPECT_EQ(store_->KindOf("Level"), StoredKind::Text);
    store_->DeleteKey("Level");
    EXPECT_EQ(store_->KindOf("Level"), StoredKind::Missing);
}

TEST_P(KeyValueStoreTest, OddKeysAndTextsRoundTripAndListSorted) {
    // These pairs hold quotes, SQL fragments, placeholder marks, bytes that are not UTF-8 and a
    // text of 100000 characters. The s suffix keeps what follows an embedded NUL; without it the
    // key "nul\0inside" would shrink to "nul".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty key"},
        {"it's \"quoted\"", "'); DROP TABLE kv; --"},
        {"nul\0inside"s, "value\0with\0nuls"s},
        {"\xff\xfe bytes", "\x80\x81 not utf-8"},
        {"Robert'); DELETE FROM kv;--", "%s %d ?1 :key"},
        {"currency", "{\"Gold\":12}"},
        {"\xc3\xa9t\xc3\xa9", std::string(100000, 'x')},
    };
    // The whole list is written before anything is read back, so two keys that a store confused
    // with each other would show up as a wrong value.
    for (const auto& [key, value] : cases)
        store_->SetString(key, value);
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(store_->HasKey(key)) << key;
        EXPECT_EQ(store_->GetString(key), value) << key;
    }
    // A store that cut keys at the first NUL would have filed "nul\0inside" under this name.
    EXPECT_FALSE(store_->HasKey("nul"));

    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back(c.first);
    // std::string compares characters as unsigned bytes, so the keys starting with \xc3 and \xff
    // sort after the ASCII ones, and "Robert..." sorts before "currency". Keys() has to return
    // exactly this byte order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store_->Keys(), expected);
}

// The game writes its texts from buffers it reuses for the next save: a text must be the
// store's own once the write returns, also inside a transaction that writes a key several
// times before it lands or is dropped.
TEST_P(KeyValueStoreTest, AWrittenTextDoesNotFollowTheCallersBuffer) {
    std::string buffer = "{\"Gold\":12}";
    store_->SetString("currency", buffer);
    buffer.assign("overwritten by the next save");
    EXPECT_EQ(store_->GetString("currency"), "{\"Gold\":12}");

    EXPECT_THROW(store_->Transaction([&] {
        store_->SetString("currency", buffer);
        // 5000 characters outgrow what the string held before, so its text moves to other memory.
        // A store that had kept only a view of the previous write would now point at freed
        // characters.
        buffer.assign(5000, 'y');
        store_->SetString("currency", buffer);
        // The same key changes from text to number within one transaction, so discarding it has to
        // bring back the old kind as well as the old value.
        store_->SetInt("currency", 3);
        store_->SetString("Wave", buffer);
        // The buffer is emptied before the transaction ends, so neither the rollback here nor the
        // commit further down can lean on its contents.
        buffer.clear();
        throw std::runtime_error("dropped");
    }),
                 std::runtime_error);
    EXPECT_EQ(store_->GetString("currency"), "{\"Gold\":12}");
    EXPECT_FALSE(store_->HasKey("Wave"));

    // Two keys are written from one buffer with different contents. "aaa" and "bb" can only come
    // out if each was copied when it was written, as the buffer is empty by the time the commit
    // runs.
    EXPECT_TRUE(store_->Transaction([&] {
        buffer.assign(3, 'a');
        store_->SetString("currency", buffer);
        buffer.assign(2, 'b');
        store_->SetString("Wave", buffer);
        buffer.clear();
    }));
    EXPECT_EQ(store_->GetString("currency"), "aaa");
    EXPECT_EQ(store_->GetString("Wave"), "bb");
}

TEST_P(KeyValueStoreTest, ThrowInsideTransactionLeavesNothingWritten) {
    store_->SetInt("Level", 3);
    store_->SetString("currency", "{\"Gold\":5}");
    store_->SetInt("Tutor", 1);

    // The body changes a value, adds a key, changes a kind and deletes a key, so the rollback has
    // to undo all four. The exception must also come out of Transaction and not be swallowed or
    // turned into false.
    EXPECT_THROW(store_->Transaction([&] {
        store_->SetInt("Level", 4);
        store_->SetInt("Wave", 9);
        store_->SetString("currency", "{\"Gold\":99}");
        store_->SetInt("currency", 1);
        store_->DeleteKey("Tutor");
        EXPECT_EQ(store_->GetInt("Level"), 4);  // the transaction reads its own writes
        EXPECT_FALSE(store_->HasKey("Tutor"));
        throw std::runtime_error("killed mid-save");
    }),
                 std::runtime_error);

    EXPECT_EQ(store_->GetInt("Level"), 3);
    EXPECT_FALSE(store_->HasKey("Wave"));
    EXPECT_EQ(store_->GetString("currency"), "{\"Gold\":5}");
    EXPECT_EQ(store_->GetInt("Tutor"), 1);
    // Uppercase letters have lower byte values than lowercase ones, so "Tutor" comes before
    // "currency".
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"Level", "Tutor", "currency"}));

    // The store stays usable after a discarded transaction.
    EXPECT_TRUE(store_->Transaction([&] { store_->SetInt("Wave", 2); }));
    EXPECT_EQ(store_->GetInt("Wave"), 2);
}

TEST_P(KeyValueStoreTest, NestedTransactionJoinsTheOuterOne) {
    // A nested transaction that throws drops its own writes; the outer one goes on.
    EXPECT_TRUE(store_->Transaction([&] {
        store_->SetInt("outer", 1);
        EXPECT_TRUE(store_->Transaction([&] { store_->SetInt("inner kept", 2); }));
        EXPECT_THROW(store_->Transaction([&] {
            // The inner transaction overwrites a value that the outer one has written but not
            // committed. Undoing it must bring back the 1 from the outer body, not the state
            // before the outer transaction, in which the key was absent.
            store_->SetInt("outer", 100);
            store_->SetInt("inner dropped", 3);
            throw std::logic_error("inner");
        }),
                     std::logic_error);
        EXPECT_EQ(store_->GetInt("outer"), 1);
        EXPECT_FALSE(store_->HasKey("inner dropped"));
    }));
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"inner kept", "outer"}));

    // A nested transaction that succeeded lands only with the outer one.
    EXPECT_THROW(store_->Transaction([&] {
        // This inner transaction ends normally, yet its write is still provisional: the throw two
        // lines down has to remove "late" as well and restore "outer".
        store_->Transaction([&] { store_->SetInt("late", 4); });
        store_->DeleteKey("outer");
        throw std::runtime_error("outer");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store_->HasKey("late"));
    EXPECT_EQ(store_->GetInt("outer"), 1);
}

// The third argument turns the parameter into the end of the test name, which gives for example
// EveryStore/KeyValueStoreTest.KindOfTellsWhatAKeyHolds/Sqlite.
INSTANTIATE_TEST_SUITE_P(EveryStore, KeyValueStoreTest,
                         ::testing::Values(kMemory, kSqlite, kPassThrough),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The file store only -------------------------------------------------------------

constexpr const char* kChildDbVar = "RR_STORE_CHILD_DB";
// Parent and child share these two names. The child's test body skips itself unless both variables
// are set.
constexpr const char* kChildOutVar = "RR_STORE_CHILD_OUT";

// Runs this test program again as a second process that opens the store at db and
// writes what it reads under "currency" (or "<absent>") to a file; returns that text.
std::string ReadInSecondProcess(const fs::path& db, const fs::path& out) {
    // The child goes on to exec right away, because a SQLite connection must not be carried across
    // a fork and used there. The new program image opens a connection of its own.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kChildDbVar, db.c_str(), 1);
        ::setenv(kChildOutVar, out.c_str(), 1);
        // The child's GoogleTest report goes to /dev/null so that it does not mix with the report
        // of the parent.
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        // execv takes pointers to non-const characters, hence the writable arrays instead of
        // string literals.
        char filter[] = "--gtest_filter=SqliteSecondProcess.ReadsForParent";
        // On Linux this link names the running program, so the child finds the same binary
        // whatever the working directory is. Should execv fail, _exit(127) ends the child without
        // running the parent's exit handlers, and the status check below reports it.
        char self[] = "/proc/self/exe";
        char* argv[] = {self, filter, nullptr};
        ::execv(self, argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The file is read only after the child has ended, so it is complete by then. A child that
    // wrote nothing gives an empty result, which cannot be mistaken for "<absent>".
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The body of the second process; skipped when run on its own.
TEST(SqliteSecondProcess, ReadsForParent) {
    const char* db = std::getenv(kChildDbVar);
    const char* out = std::getenv(kChildOutVar);
    // An ordinary run of the whole program also reaches this test, but without the variables, and
    // must not fail on it.
    if (db == nullptr || out == nullptr)
        GTEST_SKIP() << "only run by the store tests";
    CapturingLog log;
    auto opened = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(opened) << opened.error;
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the process exits.
    std::ofstream(out) << (opened.store->HasKey("currency") ? opened.store->GetString("currency")
                                                            : "<absent>");
}

TEST(SqliteKeyValueStoreTest, SecondProcessSeesOnlyCommittedSaves) {
    TempFolder folder;
    CapturingLog log;
    const fs::path db = folder.path() / "save.db";
    auto opened = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(opened) << opened.error;
    IKeyValueStore& store = *opened.store;

    // A write outside any transaction is committed on its own, which gives the second process a
    // saved value to find.
    store.SetString("currency", "{\"Gold\":1}");
    EXPECT_TRUE(store.Transaction([&] {
        store.SetString("currency", "{\"Gold\":2}");
        // The child reads while the parent's transaction is still open. With SQLite's write-ahead
        // log a reader is not blocked by the writer and sees the last commit, so it must return
        // Gold 1, not 2 and not an error.
        EXPECT_EQ(ReadInSecondProcess(db, folder.path() / "during.txt"), "{\"Gold\":1}");
    }));
    EXPECT_EQ(ReadInSecondProcess(db, folder.path() / "after.txt"), "{\"Gold\":2}");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// A file written by hand or by another program can hold what this store never writes:
// those values are of another kind, and their text keeps them.
TEST(SqliteKeyValueStoreTest, ValuesOfOtherKindsAreToldApartAndReadAsText) {
    TempFolder folder;
    CapturingLog log;
    const fs::path path = folder.path() / "save.db";
    // The result is a temporary, so the store is closed again at the end of this statement. What
    // stays behind is a database with its kv table, ready for the raw inserts.
    ASSERT_TRUE(SqliteKeyValueStore::Open(path, log));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The rows hold digits as text, a fraction, an integer beyond 32 bits and a blob. The INSERT
    // names no columns, so it depends on kv having exactly two.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES ('Level', '3'), ('Wave', 2.5), "
                           "('Tutor', 4294967296), ('TrainData', x'00ff')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto opened = SqliteKeyValueStore::Open(path, log);
    ASSERT_TRUE(opened);
    SqliteKeyValueStore& store = *opened.store;
    EXPECT_EQ(store.KindOf("Level"), StoredKind::Text);
    // The text '3' is not parsed: an integer read gives the fallback -1.
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_EQ(store.KindOf("Wave"), StoredKind::Other);
    EXPECT_EQ(store.GetString("Wave"), "2.5");
    // 4294967296 is 2 to the power 32, so cutting it to 32 bits would give 0. The store must call
    // it Other and return the fallback, while its text keeps the full number.
    EXPECT_EQ(store.KindOf("Tutor"), StoredKind::Other);
    EXPECT_EQ(store.GetInt("Tutor", -1), -1);
    EXPECT_EQ(store.GetString("Tutor"), "4294967296");
    EXPECT_EQ(store.KindOf("TrainData"), StoredKind::Other);
    // The length is given because the bytes start with a NUL, at which a plain C string would end.
    EXPECT_EQ(store.GetString("TrainData"), std::string("\0\xff", 2));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(SqliteKeyValueStoreTest, ReopenSeesDataAndCreatesFolders) {
    TempFolder folder;
    CapturingLog log;
    const fs::path db = folder.path() / "deep" / "er" / "save.db";
    {
        auto opened = SqliteKeyValueStore::Open(db, log);
        ASSERT_TRUE(opened) << opened.error;
        // One write goes through a transaction and the next one does not; the reopened store must
        // find both. The enclosing block closes the first connection before that.
        opened.store->Transaction([&] {
            opened.store->SetInt("Level", 5);
            opened.store->SetString("TrainData", "{\"carrages\":[1,2]}");
        });
        opened.store->SetInt("Wave", 3);
    }
    auto reopened = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(reopened) << reopened.error;
    EXPECT_EQ(reopened.store->GetInt("Level"), 5);
    EXPECT_EQ(reopened.store->GetInt("Wave"), 3);
    EXPECT_EQ(reopened.store->GetString("TrainData"), "{\"carrages\":[1,2]}");
    EXPECT_EQ(log.ErrorCount(), 0u);

    // The file keeps its write-ahead log mode for every later connection.
    sqlite3* raw = nullptr;
    // The raw connection is read-only and so cannot change the journal mode itself; what it
    // reports was left in the file by the store.
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first. The finalize also has to come before sqlite3_close, which refuses to close while a
    // statement is open.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

TEST(SqliteKeyValueStoreTest, OpenFailureNamesThePath) {
    TempFolder folder;
    const fs::path notDb = folder.path() / "notes.txt";
    // SQLite's file header takes 100 bytes. This text is longer, so the file has to be refused for
    // its contents and not for being short.
    std::ofstream(notDb) << "this is not a database, only some plain text that is long enough "
                            "to fill the header of a real one and then some more text";
    // The parent here is an ordinary file, so the folder that Open would need cannot be created.
    const fs::path underFile = notDb / "save.db";
    const fs::path folderItself = folder.path();

    for (const fs::path& path : {notDb, underFile, folderItself}) {
        CapturingLog log;
        auto opened = SqliteKeyValueStore::Open(path, log);
        EXPECT_FALSE(opened) << path;
        EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
    }
    CapturingLog log;
    EXPECT_FALSE(SqliteKeyValueStore::Open("", log));
}

TEST(SqliteKeyValueStoreTest, TransactionThatCannotLockKeepsNothingAndSaysSo) {
    TempFolder folder;
    CapturingLog log;
    const fs::path db = folder.path() / "save.db";
    auto first = SqliteKeyValueStore::Open(db, log);
    // The second takes the busy timeout of play, as the game does.
    auto second = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(first && second);

    bool secondRan = false;
    // Starts as true, and secondRan as false, so both must be changed by the code under test for
    // the checks below to pass.
    bool secondCommitted = true;
    // Both connections run on one thread, so the first cannot commit while the second waits. The
    // second call comes back only because its wait for the lock is limited.
    EXPECT_TRUE(first.store->Transaction([&] {
        first.store->SetInt("Level", 1);
        // The first connection holds the write lock: the second cannot begin.
        secondCommitted = second.store->Transaction([&] {
            secondRan = true;
            second.store->SetInt("Wave", 8);
            second.store->SetInt("Level", 8);
        });
    }));
    // The body runs even though the lock was not obtained, and its writes are then dropped.
    // Callers therefore have to go by the returned value, not by whether their function was
    // called.
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(secondCommitted);
    EXPECT_FALSE(second.store->HasKey("Wave"));
    EXPECT_EQ(second.store->GetInt("Level"), 1);
    // A save that could not be made has to be logged, so this case expects an error where the
    // others require none.
    EXPECT_GE(log.ErrorCount(), 1u);

    // Once the lock is free again, the second connection saves normally.
    EXPECT_TRUE(second.store->Transaction([&] { second.store->SetInt("Wave", 9); }));
    EXPECT_EQ(first.store->GetInt("Wave"), 9);
}

// Uses lstat, so a symbolic link would be judged by its own mode and not by its target's. A path
// that cannot be read gives 0, which matches none of the modes expected in the checks.
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Sets the process's file mode mask for one scope.
class UmaskScope {
  public:
    // umask sets the new mask and returns the old one in a single call, and the destructor puts
    // that back. The mask belongs to the whole process, so files created elsewhere in it during
    // the scope are affected too.
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }
    // A copy would restore the old mask a second time, possibly after another scope had set its
    // own.
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

  private:
    mode_t old_;
};

TEST(SqliteKeyValueStoreTest, SaveFilesAndNewFoldersAreTheOwnersOnly) {
    TempFolder folder;
    CapturingLog log;
    // With no mask at all, only modes the store sets itself can keep the files private.
    UmaskScope noMask(0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const fs::path db = folder.path() / "new" / "deeper" / "save.db";
    {
        auto opened = SqliteKeyValueStore::Open(db, log);
        ASSERT_TRUE(opened) << opened.error;
        EXPECT_TRUE(opened.store->Transaction([&] { opened.store->SetInt("Level", 2); }));
        EXPECT_EQ(ModeOf(folder.path()), 0755u) << "a folder that was there is left alone";
        EXPECT_EQ(ModeOf(folder.path() / "new"), 0700u);
        EXPECT_EQ(ModeOf(folder.path() / "new" / "deeper"), 0700u);
        // SQLite normally removes the -wal and -shm files when the last connection closes, so
        // their modes are checked while the store is still open.
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(ModeOf(db.string() + suffix), 0600u) << "save.db" << suffix;
    }

    // A save of an older version, open to everyone, is narrowed when it is opened.
    const fs::path old = folder.path() / "old.db";
    {
        auto opened = SqliteKeyValueStore::Open(old, log);
        ASSERT_TRUE(opened) << opened.error;
        opened.store->SetInt("Level", 4);
        for (const char* suffix : {"", "-wal", "-shm"})
            ASSERT_EQ(::chmod((old.string() + suffix).c_str(), 0666), 0);
        // The first connection stays open on purpose: it keeps the two side files in place, so
        // this second opening has all three files to narrow from 0666 to 0600.
        auto again = SqliteKeyValueStore::Open(old, log);
        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(again.store->GetInt("Level"), 4);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(ModeOf(old.string() + suffix), 0600u) << "old.db" << suffix;
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(SqliteKeyValueStoreTest, CopyHoldsEveryKeyAndReplacesAnOlderCopy) {
    TempFolder folder;
    CapturingLog log;
    UmaskScope noMask(0);
    const fs::path db = folder.path() / "save.db";
    const fs::path copy = folder.path() / "save.db.bak";
    // With no mask this file is created readable and writable by everyone, and it is not a
    // database. The later checks therefore need both its contents and its mode to be replaced.
    std::ofstream(copy) << "an older copy";
    auto opened = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(opened) << opened.error;
    IKeyValueStore& store = *opened.store;
    // Rows committed a moment ago may still be in the write-ahead log, so a plain copy of save.db
    // alone could lack them.
    store.Transaction([&] {
        store.SetInt("Level", 3);
        store.SetString("fieldProgress.corrupt", "{broken");
    });

    std::string error;
    ASSERT_TRUE(opened.store->CopyTo(copy, error)) << error;
    EXPECT_EQ(ModeOf(copy), 0600u);
    // No temporary file may be left beside the finished copy.
    EXPECT_FALSE(fs::exists(copy.string() + ".tmp"));
    {
        auto copied = SqliteKeyValueStore::Open(copy, log);
        ASSERT_TRUE(copied) << copied.error;
        EXPECT_EQ(copied.store->GetInt("Level"), 3);
        EXPECT_EQ(copied.store->GetString("fieldProgress.corrupt"), "{broken");
    }
    // The store itself is untouched and goes on saving.
    store.SetInt("Level", 4);
    EXPECT_EQ(store.GetInt("Level"), 4);

    // The folder does not exist and CopyTo is not expected to create it, unlike Open. The error
    // must name the target path, and the failure is reported through it alone, since the log has
    // to stay without errors.
    const fs::path nowhere = folder.path() / "missing" / "save.db.bak";
    EXPECT_FALSE(opened.store->CopyTo(nowhere, error));
    EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(SaveLockTest, SecondHolderIsRefusedUntilTheFirstIsGoneEvenWhenKilled) {
    TempFolder folder;
    const fs::path save = folder.path() / "games" / "save.db";
    {
        auto first = SaveLock::Acquire(save);
        ASSERT_TRUE(first) << first.error;
        EXPECT_EQ(ModeOf(folder.path() / "games"), 0700u);
        // Both holders are in one process, so the lock must tell two acquisitions apart. A classic
        // POSIX record lock belongs to the process and would let the second one through.
        auto second = SaveLock::Acquire(save);
        EXPECT_FALSE(second);
        // inUse separates a save that is held by someone else from other reasons for failing.
        EXPECT_TRUE(second.inUse);
        EXPECT_NE(second.error.find("the save is in use by another game"), std::string::npos)
            << second.error;
    }
    // The acquired lock is a temporary and is released at the end of the statement, which leaves
    // it free for the child process below.
    EXPECT_TRUE(SaveLock::Acquire(save)) << "a released lock is free again";

    // A process killed while it holds the lock frees it: the system drops it with the process.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child keeps the lock in a local variable and then sleeps for good, so nothing of its
        // own ever releases it. The byte tells the parent that the attempt is over and how it
        // went.
        auto held = SaveLock::Acquire(save);
        const char byte = held ? 'y' : 'n';
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its own writing end by now. If the child died early, read would return
    // 0 at the end of the pipe instead of waiting forever.
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(byte, 'y');
    EXPECT_TRUE(SaveLock::Acquire(save).inUse);
    ::kill(pid, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting for the child makes sure it has ended, and its lock with
    // it, before the last attempt.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(SaveLock::Acquire(save)) << "the killed process's lock is gone";
}

}  // namespace
}  // namespace rr
