#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "designer/DesignerData.h"
#include "platform/IKeyValueStore.h"
#include "platform/Json.h"

namespace rr::fuzz {

// A small generator whose sequence is the same on every platform and library, so a
// case is found again from its seed alone (the standard distributions differ between
// libraries).
class FuzzRandom {
  public:
    explicit FuzzRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A number in [0, n); n must be above 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& list) {
        return list[Below(list.size())];
    }

  private:
    std::uint64_t state_;
};

// The seed of case index in a run seeded with runSeed.
std::uint64_t CaseSeed(std::uint64_t runSeed, std::uint64_t index);

// The damaged-save and the damaged-designer-file cases are each split into this many shards
// so the test runner can spread them; without RAILRING_FUZZ_CASES each shard runs
// kDefaultCasesPerShard cases (1,500 of each kind).
constexpr int kFuzzShards = 6;
constexpr int kDefaultCasesPerShard = 250;

// How many cases a test runs: the environment's RAILRING_FUZZ_CASES split over the
// shards, or fallback.
int CasesPerShard(int shards, int fallback);
std::uint64_t RunSeed();

// A save dump (key to integer or text, the form the game's --dump-save prints) of a
// file beside this source, and the same dump written into a store.
Json ReadFixture(const std::string& name);
// The save the damaged saves are made from: today-save.json with the records of a player who
// finished the first two levels, so that the records are damaged like every other slot.
Json SaveBaseline();
void FillStore(const Json& dump, IKeyValueStore& store);

// Text damage of every kind the fuzz cases use; each returns the kind's name.
std::string DamageText(std::string& text, FuzzRandom& random, bool isField);

// One damaged save: the dump with one key changed, the key and what was done.
struct SaveCase {
    Json dump;
    std::string key;
    std::string damage;
    // A value was put past a bound its table names, so the game must keep the key aside.
    bool mustKeepAside = false;
};
SaveCase MakeSaveCase(const Json& baseline, FuzzRandom& random);

// What one case came to. failure is empty when every check held.
struct CaseResult {
    std::string outcome;
    std::string failure;
    // What the case damaged, where the case name does not say it.
    std::string what;
    // The kind of damage done ("number overflow", "truncated", ...), for the counts by kind.
    std::string damage;
    double seconds = 0.0;
};

// Runs the game on the damaged save for a few hundred frames, driving the train, and
// checks: a train stands on the loop and moves when driven, a value kept aside is
// named by an error line with its key, and what the game saves back loads cleanly.
CaseResult RunSaveCase(const SaveCase& c, const DesignerData& data, std::uint64_t seed);

// The designer files as the asset loader reads them, by path.
using AssetFiles = std::map<std::string, std::string>;
AssetFiles ReadShippedAssets();

// One damaged designer file: either the loader refuses it in one line naming the file,
// or the game starts from what it loaded and plays on.
CaseResult RunDesignerCase(const AssetFiles& files, FuzzRandom& random, std::uint64_t seed);

// Outcome counts of a run, printed at its end.
struct Tally {
    void Add(const CaseResult& r, const std::string& caseName);
    std::string Summary(const std::string& title) const;

    std::map<std::string, int> outcomes;
    std::map<std::string, int> damages;
    int cases = 0;
    int failures = 0;
    double maxSeconds = 0.0;
    std::string slowest;
    std::vector<std::string> failureLines;
};

}  // namespace rr::fuzz
