#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "engine/SqliteKeyValueStore.h"

namespace rr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "rr-store-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IKeyValueStore>(const fs::path&, ILog&)> make;
};

const StoreKind kMemory{"Memory", [](const fs::path&, ILog&) -> std::unique_ptr<IKeyValueStore> {
                            return std::make_unique<MemoryKeyValueStore>();
                        }};
const StoreKind kSqlite{"Sqlite",
                        [](const fs::path& dir, ILog& log) -> std::unique_ptr<IKeyValueStore> {
                            return std::move(SqliteKeyValueStore::Open(dir / "save.db", log).store);
                        }};

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store = GetParam().make(folder.path(), log);
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override { EXPECT_EQ(log.ErrorCount(), 0u); }

    TempFolder folder;
    CapturingLog log;
    std::unique_ptr<IKeyValueStore> store;
};

TEST_P(KeyValueStoreTest, KeysHoldOneKindAndFallBackOtherwise) {
    EXPECT_FALSE(store->HasKey("Wave"));
    EXPECT_EQ(store->GetInt("Wave", 7), 7);
    EXPECT_EQ(store->GetString("Wave", "none"), "none");

    store->SetInt("Wave", -2147483647 - 1);
    EXPECT_TRUE(store->HasKey("Wave"));
    EXPECT_EQ(store->GetInt("Wave", 7), -2147483647 - 1);
    EXPECT_EQ(store->GetString("Wave", "none"), "none");

    store->SetString("Wave", "");
    EXPECT_TRUE(store->HasKey("Wave"));
    EXPECT_EQ(store->GetString("Wave", "none"), "");
    EXPECT_EQ(store->GetInt("Wave", 7), 7);

    store->SetInt("Wave", 2147483647);
    EXPECT_EQ(store->GetInt("Wave"), 2147483647);
    EXPECT_EQ(store->GetString("Wave", "none"), "none");

    store->DeleteKey("Wave");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("Wave"));
    EXPECT_EQ(store->GetInt("Wave", 7), 7);
}

TEST_P(KeyValueStoreTest, OddKeysAndTextsRoundTripAndListSorted) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty key"},
        {"it's \"quoted\"", "'); DROP TABLE kv; --"},
        {"nul\0inside"s, "value\0with\0nuls"s},
        {"\xff\xfe bytes", "\x80\x81 not utf-8"},
        {"Robert'); DELETE FROM kv;--", "%s %d ?1 :key"},
        {"currency", "{\"Gold\":12}"},
        {"\xc3\xa9t\xc3\xa9", std::string(100000, 'x')},
    };
    for (const auto& [key, value] : cases)
        store->SetString(key, value);
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetString(key), value) << key;
    }
    EXPECT_FALSE(store->HasKey("nul"));

    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back(c.first);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->Keys(), expected);
}

TEST_P(KeyValueStoreTest, ThrowInsideTransactionLeavesNothingWritten) {
    store->SetInt("Level", 3);
    store->SetString("currency", "{\"Gold\":5}");
    store->SetInt("Tutor", 1);

    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("Level", 4);
        store->SetInt("Wave", 9);
        store->SetString("currency", "{\"Gold\":99}");
        store->SetInt("currency", 1);
        store->DeleteKey("Tutor");
        EXPECT_EQ(store->GetInt("Level"), 4);  // the transaction reads its own writes
        EXPECT_FALSE(store->HasKey("Tutor"));
        throw std::runtime_error("killed mid-save");
    }),
                 std::runtime_error);

    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_FALSE(store->HasKey("Wave"));
    EXPECT_EQ(store->GetString("currency"), "{\"Gold\":5}");
    EXPECT_EQ(store->GetInt("Tutor"), 1);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Level", "Tutor", "currency"}));

    // The store stays usable after a discarded transaction.
    EXPECT_TRUE(store->Transaction([&] { store->SetInt("Wave", 2); }));
    EXPECT_EQ(store->GetInt("Wave"), 2);
}

TEST_P(KeyValueStoreTest, NestedTransactionJoinsTheOuterOne) {
    // A nested transaction that throws drops its own writes; the outer one goes on.
    EXPECT_TRUE(store->Transaction([&] {
        store->SetInt("outer", 1);
        EXPECT_TRUE(store->Transaction([&] { store->SetInt("inner kept", 2); }));
        EXPECT_THROW(store->Transaction([&] {
            store->SetInt("outer", 100);
            store->SetInt("inner dropped", 3);
            throw std::logic_error("inner");
        }),
                     std::logic_error);
        EXPECT_EQ(store->GetInt("outer"), 1);
        EXPECT_FALSE(store->HasKey("inner dropped"));
    }));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"inner kept", "outer"}));

    // A nested transaction that succeeded lands only with the outer one.
    EXPECT_THROW(store->Transaction([&] {
        store->Transaction([&] { store->SetInt("late", 4); });
        store->DeleteKey("outer");
        throw std::runtime_error("outer");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store->HasKey("late"));
    EXPECT_EQ(store->GetInt("outer"), 1);
}

INSTANTIATE_TEST_SUITE_P(BothStores, KeyValueStoreTest, ::testing::Values(kMemory, kSqlite),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The file store only -------------------------------------------------------------

constexpr const char* kChildDbVar = "RR_STORE_CHILD_DB";
constexpr const char* kChildOutVar = "RR_STORE_CHILD_OUT";

// Runs this test program again as a second process that opens the store at db and
// writes what it reads under "currency" (or "<absent>") to a file; returns that text.
std::string ReadInSecondProcess(const fs::path& db, const fs::path& out) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kChildDbVar, db.c_str(), 1);
        ::setenv(kChildOutVar, out.c_str(), 1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        char filter[] = "--gtest_filter=SqliteSecondProcess.ReadsForParent";
        char self[] = "/proc/self/exe";
        char* argv[] = {self, filter, nullptr};
        ::execv(self, argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The body of the second process; skipped when run on its own.
TEST(SqliteSecondProcess, ReadsForParent) {
    const char* db = std::getenv(kChildDbVar);
    const char* out = std::getenv(kChildOutVar);
    if (db == nullptr || out == nullptr)
        GTEST_SKIP() << "only run by the store tests";
    CapturingLog log;
    auto opened = SqliteKeyValueStore::Open(db, log);
    ASSERT_TRUE(opened) << opened.error;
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

    store.SetString("currency", "{\"Gold\":1}");
    EXPECT_TRUE(store.Transaction([&] {
        store.SetString("currency", "{\"Gold\":2}");
        EXPECT_EQ(ReadInSecondProcess(db, folder.path() / "during.txt"), "{\"Gold\":1}");
    }));
    EXPECT_EQ(ReadInSecondProcess(db, folder.path() / "after.txt"), "{\"Gold\":2}");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(SqliteKeyValueStoreTest, ReopenSeesDataAndCreatesFolders) {
    TempFolder folder;
    CapturingLog log;
    const fs::path db = folder.path() / "deep" / "er" / "save.db";
    {
        auto opened = SqliteKeyValueStore::Open(db, log);
        ASSERT_TRUE(opened) << opened.error;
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
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

TEST(SqliteKeyValueStoreTest, OpenFailureNamesThePath) {
    TempFolder folder;
    const fs::path notDb = folder.path() / "notes.txt";
    std::ofstream(notDb) << "this is not a database, only some plain text that is long enough "
                            "to fill the header of a real one and then some more text";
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
    auto second = SqliteKeyValueStore::Open(db, log, std::chrono::milliseconds(20));
    ASSERT_TRUE(first && second);

    bool secondRan = false;
    bool secondCommitted = true;
    EXPECT_TRUE(first.store->Transaction([&] {
        first.store->SetInt("Level", 1);
        // The first connection holds the write lock: the second cannot begin.
        secondCommitted = second.store->Transaction([&] {
            secondRan = true;
            second.store->SetInt("Wave", 8);
            second.store->SetInt("Level", 8);
        });
    }));
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(secondCommitted);
    EXPECT_FALSE(second.store->HasKey("Wave"));
    EXPECT_EQ(second.store->GetInt("Level"), 1);
    EXPECT_GE(log.ErrorCount(), 1u);

    // Once the lock is free again, the second connection saves normally.
    EXPECT_TRUE(second.store->Transaction([&] { second.store->SetInt("Wave", 9); }));
    EXPECT_EQ(first.store->GetInt("Wave"), 9);
}

}  // namespace
}  // namespace rr
