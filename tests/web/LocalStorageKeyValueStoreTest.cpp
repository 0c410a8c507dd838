/*
 * Pins down how a key-value store that lives in one browser storage item behaves: changes gather
 * in memory, Flush or the end of an outermost transaction writes them as one JSON object, and a
 * new store over the same storage reads them back. Each test puts a Store over a FakeStorage and a
 * CapturingLog, then judges it by the stored items, the number of writes, the values read back or
 * the errors logged. Unreadable items and refused writes have tests of their own, since the store
 * must stay usable after both.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/web/IBrowserStorage.h"
#include "engine/web/LocalStorageKeyValueStore.h"
#include "main/SaveDump.h"

namespace rr {
namespace {

// The page's storage in memory; it can be told to refuse writes as a full or private one does.
class FakeStorage final : public IBrowserStorage {
  public:
    std::optional<std::string> GetItem(const std::string& name) const override {
        const auto it = items.find(name);
        if (it == items.end())
            return std::nullopt;
        return it->second;
    }
    bool SetItem(const std::string& name, const std::string& text, std::string& error) override {
        // Counted before the refusal is looked at, so a refused attempt counts as a write too.
        ++writes;
        if (refuse) {
            // RefusedWriteIsSaidOnceAndTheGamePlaysOn looks for the first word of this text in the
            // log, so the store has to pass the browser's reason on.
            error = "QuotaExceededError: the quota has been exceeded";
            return false;
        }
        items[name] = text;
        return true;
    }

    std::map<std::string, std::string> items;
    bool refuse = false;
    int writes = 0;
};

using Store = LocalStorageKeyValueStore;

TEST(LocalStorageKeyValueStoreTest, WritesWaitForFlushAndAReopenedStoreSeesTheSameValues) {
    FakeStorage storage;
    CapturingLog log;
    {
        // The block ends this store's life before the second one opens, so whatever the second one
        // knows can only have come through storage.
        Store store(storage, log);
        store.SetInt("Level", 2);
        store.SetString("currency", R"({"Gold":39})");
        // Quotes, a line break and a two-byte UTF-8 letter in key and value show that the JSON
        // escaping survives the round trip. The space after \xa9 matters: a hex escape swallows
        // every hex digit that follows it.
        store.SetString("odd \"key\"\n", "text with \xc3\xa9 and \"quotes\"");
        // Set and deleted before any flush, so the key must leave no trace in the written item.
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(storage.items.empty()) << "nothing is written before the frame ends";
        EXPECT_TRUE(store.Flush());
        // Five changes since the store was opened, the deletion among them, cost a single write.
        EXPECT_EQ(storage.writes, 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(storage.writes, 1) << "an unchanged store is not written again";
    }
    Store reopened(storage, log);
    EXPECT_EQ(reopened.GetInt("Level"), 2);
    EXPECT_EQ(reopened.GetString("currency"), R"({"Gold":39})");
    EXPECT_EQ(reopened.GetString("odd \"key\"\n"), "text with \xc3\xa9 and \"quotes\"");
    EXPECT_FALSE(reopened.HasKey("gone"));
    // The comparison includes the order. Byte order and the order of writing agree here, because
    // capital L sorts before the small letters.
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"Level", "currency", "odd \"key\"\n"}));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(LocalStorageKeyValueStoreTest, ValuesKeepTheirKindsSoTheDumpEqualsTheDesktopStores) {
    FakeStorage storage;
    CapturingLog log;
    MemoryKeyValueStore desktop;
    {
        Store store(storage, log);
        // Both stores get the same calls through the common interface. The casts give the braced
        // list one element type, which the loop needs.
        for (IKeyValueStore* s :
             {static_cast<IKeyValueStore*>(&store), static_cast<IKeyValueStore*>(&desktop)}) {
            s->SetInt("Wave", -3);
            s->SetInt("max", 2147483647);
            // Looks like a number but is a text, so the stored form has to keep "12" apart from
            // 12.
            s->SetString("number as text", "12");
            s->SetString("empty", "");
        }
        store.Flush();
    }
    Store reopened(storage, log);
    EXPECT_EQ(DumpStore(reopened), DumpStore(desktop));
    // The fallback 7 has to come back: an answer of 12 would mean that the text had been
    // converted.
    EXPECT_EQ(reopened.GetInt("number as text", 7), 7) << "a text stays a text";
    EXPECT_EQ(reopened.GetString("Wave", "none"), "none") << "a number stays a number";
}

TEST(LocalStorageKeyValueStoreTest, TransactionsLandWholeOrNotAtAll) {
    FakeStorage storage;
    CapturingLog log;
    Store store(storage, log);
    store.SetInt("a", 1);
    // The exception must still reach the caller after the rollback; swallowing it would hide the
    // failed save.
    EXPECT_THROW(store.Transaction([&] {
        store.SetInt("a", 2);
        store.SetInt("b", 2);
        throw std::runtime_error("kill");
    }),
                 std::runtime_error);
    // The rollback goes back to the value in memory when the transaction began, not to the stored
    // one: a = 1 had not been flushed yet.
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));

    // A caught failure inside takes back only its own writes; the outer ones stay.
    store.Transaction([&] {
        store.SetInt("outer", 1);
        try {
            store.Transaction([&] {
                store.SetInt("inner", 1);
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
        // A frame's end inside a transaction writes nothing: half a save never reaches the page.
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(storage.items.empty());
    });
    // The inner exception was caught within the outer function, so the outer transaction ends
    // normally and keeps its own write.
    EXPECT_TRUE(store.HasKey("outer"));
    EXPECT_FALSE(store.HasKey("inner"));
    store.Flush();
    const auto saved = nlohmann::json::parse(storage.items.at(Store::kItem));
    // The value of a, set before either transaction, lands together with outer. Comparing parsed
    // JSON leaves spacing and key order out of the test.
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"a":1,"outer":1})"));
}

TEST(LocalStorageKeyValueStoreTest, UnreadableItemIsKeptAsideAndTheStoreStartsEmpty) {
    // Here why is a piece of text the log line must contain: the kind of damage, or the key whose
    // value does not fit. The two large numbers lie just outside what 32 bits can tell apart: cut
    // to 32 bits, 4294967296 would become 0 and -2147483649 would become 2147483647, both
    // plausible values, so they must be rejected rather than wrapped.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"Level": 2, "Wave)", "not JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"Level": 1.5})", "\"Level\""},
        {R"({"Level": 4294967296})", "\"Level\""},
        {R"({"Level": -2147483649})", "\"Level\""},
        {R"({"Tutor": true})", "\"Tutor\""},
        {R"({"TrainData": {"carrages": []}})", "\"TrainData\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeStorage storage;
        // The damaged text has to be in place before the store is built over it.
        storage.items[Store::kItem] = c.text;
        CapturingLog log;
        Store store(storage, log);
        EXPECT_TRUE(store.Keys().empty());
        // The copy must match byte for byte, so that a damaged save can still be examined or
        // rescued.
        EXPECT_EQ(storage.items[Store::kCorruptItem], c.text);
        // An ASSERT, because the next lines read lines[0], which does not exist when nothing was
        // logged.
        ASSERT_EQ(log.ErrorCount(), 1u);
        EXPECT_NE(log.lines[0].text.find(c.why), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(Store::kCorruptItem), std::string::npos);
    }
}

TEST(LocalStorageKeyValueStoreTest, ExtremeIntegersAreRead) {
    FakeStorage storage;
    storage.items[Store::kItem] = R"({"low": -2147483648, "high": 2147483647, "zero": 0})";
    CapturingLog log;
    Store store(storage, log);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
    // with a minus sign would have a wider type.
    EXPECT_EQ(store.GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("high"), 2147483647);
    // Asks for presence rather than the value, as a stored 0 must still count as a key.
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(LocalStorageKeyValueStoreTest, RefusedWriteIsSaidOnceAndTheGamePlaysOn) {
    FakeStorage storage;
    storage.refuse = true;
    CapturingLog log;
    Store store(storage, log);
    store.SetInt("Wave", 1);
    EXPECT_FALSE(store.Flush());
    store.SetInt("Wave", 2);
    EXPECT_FALSE(store.Flush());
    // Two refused flushes, one line: repeating it at every frame's end would flood the log.
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.lines[0].text.find("QuotaExceededError"), std::string::npos);
    EXPECT_EQ(store.GetInt("Wave"), 2) << "the game goes on with its values in memory";

    // Room again: the next frame that ends writes everything that was kept back.
    storage.refuse = false;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(nlohmann::json::parse(storage.items.at(Store::kItem)),
              nlohmann::json::parse(R"({"Wave":2})"));
    // The write that succeeds adds no error line either.
    EXPECT_EQ(log.ErrorCount(), 1u);
}

// A save is one transaction: it is written when it ends and says whether the browser kept it.
// One the browser refuses is taken back whole, so the store holds the save before it again, and
// the next save that lands writes everything, a write of its own made before the refusal too.
TEST(LocalStorageKeyValueStoreTest, ATransactionIsWrittenAtItsEndAndARefusedOneSaysFalse) {
    FakeStorage storage;
    CapturingLog log;
    Store store(storage, log);
    EXPECT_TRUE(store.Transaction([&] { store.SetInt("Wave", 1); }));
    EXPECT_EQ(nlohmann::json::parse(storage.items.at(Store::kItem)),
              nlohmann::json::parse(R"({"Wave":1})"));

    storage.refuse = true;
    // Made outside a transaction, so it only waits in memory for the next write.
    store.SetString("Settings", "on");
    // The end of this transaction tries to write and is refused. Wave falls back from 2 to 1,
    // while Settings stays "on" because it was set before the transaction began.
    EXPECT_FALSE(store.Transaction([&] { store.SetInt("Wave", 2); }));
    EXPECT_EQ(store.GetInt("Wave"), 1) << "a refused save is not pretended kept";
    EXPECT_EQ(store.GetString("Settings"), "on");
    EXPECT_TRUE(store.Changed()) << "the write before the save waits for the next frame's end";
    EXPECT_EQ(log.ErrorCount(), 1u);

    storage.refuse = false;
    EXPECT_TRUE(store.Transaction([&] { store.SetInt("Wave", 3); }));
    EXPECT_EQ(nlohmann::json::parse(storage.items.at(Store::kItem)),
              nlohmann::json::parse(R"({"Settings":"on","Wave":3})"));
    EXPECT_FALSE(store.Changed());
}

}  // namespace
}  // namespace rr
