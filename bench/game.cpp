// What the headless game costs: one frame of busy play on the largest shipped level and on a
// generated 81 x 81 one, a save of the shipped level over the real save file, and a resume of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include "LevelGenerator.h"
#include "app/GameRoot.h"
#include "app/SceneSettingsReader.h"
#include "combat/IProjectile.h"
#include "enemies/IEnemy.h"
#include "engine/FileAssetSource.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/SqliteKeyValueStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "main/GameSession.h"
#include "persistence/GameSaveController.h"
#include "platform/Json.h"
#include "support/AllocationCounter.h"
#include "support/QuietLog.h"
#include "support/ShippedData.h"

namespace {

// Where the heap is still reached from: with RAILRING_ALLOC_SITES set, the whole-game
// benchmark keeps the call stack of the first allocation of every frame that allocates and
// prints the stacks, most frequent first, with the frames they came from. The stacks are kept
// in fixed storage, since recording one must not allocate itself.
constexpr int kSiteDepth = 28;
constexpr int kSiteSkip = 1;
constexpr int kMaxSites = 512;
struct AllocationSite {
    void* stack[kSiteDepth];
    int depth = 0;
    long frames = 0;
    long firstFrame = 0;
    long lastFrame = 0;
};
AllocationSite gSites[kMaxSites];
int gSiteCount = 0;
long gUnrecordedSites = 0;
// Set by the benchmark before a frame whose first allocation is to be kept; the stack waits
// in gPendingSite until the frame is known to be one of play, not a level build or a save.
bool gRecordNextSite = false;
void* gPendingSite[kSiteDepth + kSiteSkip];
int gPendingDepth = 0;

void RecordSite() {
    if (!gRecordNextSite)
        return;
    // Cleared first: the unwinder may reach the heap the first time it runs.
    gRecordNextSite = false;
    gPendingDepth = ::backtrace(gPendingSite, kSiteDepth + kSiteSkip);
}

// Files the pending stack of a frame of play under its site.
void CommitSite(long frame) {
    const int depth = std::max(0, gPendingDepth - kSiteSkip);
    void** stack = gPendingSite + (gPendingDepth - depth);
    gPendingDepth = 0;
    AllocationSite* site = nullptr;
    for (int i = 0; i < gSiteCount && !site; ++i)
        if (gSites[i].depth == depth && std::equal(stack, stack + depth, gSites[i].stack))
            site = &gSites[i];
    if (!site && gSiteCount < kMaxSites) {
        site = &gSites[gSiteCount++];
        std::copy(stack, stack + depth, site->stack);
        site->depth = depth;
        site->firstFrame = frame;
    }
    if (!site) {
        ++gUnrecordedSites;
        return;
    }
    ++site->frames;
    site->lastFrame = frame;
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

long Allocations() {
    return rr::test::AllocationCount();
}

// How many allocation sites to print, from RAILRING_ALLOC_SITES; 0 records none.
int SitesToPrint() {
    const char* value = std::getenv("RAILRING_ALLOC_SITES");
    return value ? std::max(0, std::atoi(value)) : 0;
}

// Prints the recorded sites, most frames first. Each return address is shown with its function
// where the program exports it, and always as an offset into its file, for addr2line -e.
void PrintSites(int count) {
    std::vector<int> order(static_cast<std::size_t>(gSiteCount));
    for (int i = 0; i < gSiteCount; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return gSites[a].frames > gSites[b].frames; });
    std::fprintf(stderr, "%d sites of a frame's first allocation (%ld frames not kept)\n",
                 gSiteCount, gUnrecordedSites);
    for (int k = 0; k < std::min(count, gSiteCount); ++k) {
        const AllocationSite& site = gSites[order[static_cast<std::size_t>(k)]];
        std::fprintf(stderr, "\n%ld frames, first %ld, last %ld:\n", site.frames, site.firstFrame,
                     site.lastFrame);
        for (int i = 0; i < site.depth; ++i) {
            Dl_info info{};
            const auto address = reinterpret_cast<std::uintptr_t>(site.stack[i]) - 1;
            if (::dladdr(site.stack[i], &info) == 0 || !info.dli_fname) {
                std::fprintf(stderr, "  %#lx\n", static_cast<unsigned long>(address));
                continue;
            }
            const auto offset = address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            int status = -1;
            char* name = info.dli_sname
                             ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status)
                             : nullptr;
            const char* shown = status == 0 ? name : (info.dli_sname ? info.dli_sname : "?");
            std::fprintf(stderr, "  %s+%#lx  %.120s\n",
                         std::strrchr(info.dli_fname, '/') ? std::strrchr(info.dli_fname, '/') + 1
                                                           : info.dli_fname,
                         static_cast<unsigned long>(offset), shown);
            std::free(name);
        }
    }
}

constexpr std::int32_t kZombies = 100;
constexpr std::int32_t kCarriages = 12;
// The shots in flight in a timed frame.
constexpr std::size_t kShots = 40;
constexpr int kMeasuredFrames = 600;
// Zombies the wave has still to send in when the timed frames start, so that every one the
// cannons kill can be replaced for the whole window.
constexpr std::int32_t kWaveReserve = 150;

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("railring-bench-" + std::to_string(::getpid()) + "-" + name);
}

void RemoveStoreFiles(const std::filesystem::path& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path.string() + suffix, ignored);
}

// The shipped designer data with one generated level of size x size cells in place of the
// shipped ones: a 5 x 5 start loop in the middle and the given waves.
rr::DesignerData GeneratedData(std::int32_t size, std::vector<rr::WaveData> waves) {
    rr::LevelRecipe recipe;
    recipe.levelId = "grass_" + std::to_string(size);
    recipe.gridSize = {size, size};
    const std::int32_t mid = size / 2;
    recipe.startMin = {mid - 2, mid - 2};
    recipe.startMax = {mid + 2, mid + 2};
    recipe.waves = std::move(waves);
    rr::DesignerData generated = rr::ShippedData();
    generated.levels = {rr::LevelGenerator::Generate(recipe).value()};
    generated.levelFiles = {"levels/" + recipe.levelId + ".json"};
    return generated;
}

// The generated 81 x 81 level: waves of three rings, four zombies to a cell, so that a wave has
// far more than a hundred to send.
const rr::DesignerData& Generated81Data() {
    static const rr::DesignerData data =
        GeneratedData(81, {rr::WaveData{3, 4}, rr::WaveData{3, 4}, rr::WaveData{3, 4}});
    return data;
}

// One level played alike on grids of different sizes: the same start loop and five waves of
// eight rings in all, as `levelgen make --grid N,N --start-min M-2,M-2 --start-max M+2,M+2
// --wave 1:2 --wave 1:2 --wave 2:2 --wave 2:2 --wave 2:3` with M = N / 2 makes it.
const rr::DesignerData& SameLevelData(std::int32_t size) {
    static std::vector<std::pair<std::int32_t, rr::DesignerData>> made;
    for (const auto& entry : made)
        if (entry.first == size)
            return entry.second;
    made.emplace_back(
        size, GeneratedData(size, {rr::WaveData{1, 2}, rr::WaveData{1, 2}, rr::WaveData{2, 2},
                                   rr::WaveData{2, 2}, rr::WaveData{2, 3}}));
    return made.back().second;
}

// The index of the shipped level with the most cells.
std::int32_t LargestLevel(const rr::DesignerData& data) {
    std::int32_t best = 0;
    long bestCells = -1;
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        const rr::Json field = rr::Json::parse(data.levels[i].saveFieldData);
        const long cells = field["fieldProperty"]["GridsizeX"].get<long>() *
                           field["fieldProperty"]["GridsizeY"].get<long>();
        if (cells > bestCells) {
            bestCells = cells;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

// The save file of one benchmark, removed with its journal files when done.
class TempStore {
  public:
    explicit TempStore(const std::string& name) : path_(TempPath(name)) {
        RemoveStoreFiles(path_);
        Open();
    }
    ~TempStore() {
        store_.reset();
        RemoveStoreFiles(path_);
    }

    rr::SqliteKeyValueStore& store() { return *store_; }

  private:
    void Open() {
        auto opened = rr::SqliteKeyValueStore::Open(path_, log_);
        if (!opened)
            std::abort();
        store_ = std::move(opened.store);
    }

    rr::QuietLog log_;
    std::filesystem::path path_;
    std::unique_ptr<rr::SqliteKeyValueStore> store_;
};

// The whole game over the headless backend: the game session the command line builds, with the
// shipped scene settings.
class Game {
  public:
    explicit Game(rr::IKeyValueStore& store, const std::string& name,
                  rr::AutoplayMode autoplay = rr::AutoplayMode::None,
                  std::optional<int> untilLevel = std::nullopt,
                  const rr::DesignerData& data = rr::ShippedData()) {
        rr::SessionSettings settings;
        settings.seed = 7;
        settings.autoplay = autoplay;
        settings.untilLevel = untilLevel;
        settings.analyticsFile = TempPath(name + ".jsonl").string();
        settings.progress = nullptr;
        // Nothing is drawn, as in the headless game.
        rr::SessionFrontEnd frontEnd;
        frontEnd.drawn = false;
        session_ = std::make_unique<rr::GameSession>(store, data, rr::ShippedScene(), log_,
                                                     settings, frontEnd);
    }

    void Start() { session_->Start(); }
    // One frame; false once the run has reached its level limit.
    bool Step() { return session_->Step(rr::HeadlessRunner::kFrameTime); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            session_->Step(rr::HeadlessRunner::kFrameTime);
    }
    // Closes the game as a phone app that is closed: the zombies are recorded and it saves.
    void Quit() { session_->End(); }

    rr::GamePlayContainer& play() { return session_->Play(); }
    rr::GameRoot& root() { return session_->Root(); }
    rr::FieldContainer& field() { return session_->Field(); }

    std::size_t Zombies() { return play().enemyContainer->enemyController->enemies().size(); }
    std::int32_t Carriages() { return play().trainContainer->carriageController->CarriagesCount(); }
    std::size_t ShotsInFlight() {
        return play().poolContainer->projectilePool->ObjectsInField().size();
    }

  private:
    rr::QuietLog log_;
    std::unique_ptr<rr::GameSession> session_;
};

// Buys one carriage through the upgrades, as a player would: another one where the train may
// grow, else a merge of two of a level, which raises the carriage limit. Gold is granted.
void BuyCarriage(Game& game) {
    rr::GamePlayContainer& play = game.play();
    if (play.currencyManager->GetCurrency(rr::CurrencyType::Gold) < 1'000'000'000)
        play.currencyManager->AddCurrency(rr::CurrencyType::Gold, 1'000'000'000);
    const std::int32_t before = game.Carriages();
    play.trainContainer->addUpgradeManager->Upgrade();
    if (game.Carriages() == before)
        play.trainContainer->mergeUpgradeManager->Upgrade();
}

// Points the store at the largest level of the data, starts the game there and holds the drive
// control. Cells are captured only where the train is not, so the train grows with the loop: a
// carriage is bought whenever the loop has room for it, until twelve ride and a wave has a
// hundred zombies walking with shots in flight and enough still to come to keep a hundred.
std::unique_ptr<Game> BusyGame(rr::IKeyValueStore& store, const std::string& name,
                               const rr::DesignerData& data = rr::ShippedData()) {
    store.SetInt(rr::GameSaveController::kLevelKey, LargestLevel(data));
    store.SetInt(rr::GameSaveController::kTutorKey, 1);
    auto game = std::make_unique<Game>(store, name, rr::AutoplayMode::None, std::nullopt, data);
    game->Start();
    rr::GamePlayContainer& play = game->play();
    const rr::RailManager& rails = *game->field().railManager;
    play.inputController->SetIsPressed(true);
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
        if (game->Carriages() >= kCarriages && game->Zombies() >= kZombies &&
            game->ShotsInFlight() > 0 &&
            play.enemyContainer->enemyController->enemyToSpawnRemaining() >= kWaveReserve)
            break;
        const auto room = static_cast<std::int32_t>(rails.railsCollection().size()) - 8;
        for (int guard = 0; guard < 64 && game->Carriages() < std::min(kCarriages, room); ++guard)
            BuyCarriage(*game);
        game->RunFrames(1);
    }
    return game;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// Fires shots from the train's head at the zombies in turn, harmless ones, until kShots are in
// flight: the cannons alone keep only a few in the air, their targets being close.
void TopUpShots(Game& game, std::size_t& next) {
    rr::GamePlayContainer& play = game.play();
    const std::vector<rr::IEnemy*>& zombies = play.enemyContainer->enemyController->enemies();
    const rr::SceneNode* head = play.trainContainer->trainHeadMover->transform();
    if (zombies.empty() || head == nullptr)
        return;
    const rr::Vec3 from = head->WorldPosition() + rr::Vec3(0.0f, 1.0f, 0.0f);
    for (std::size_t guard = 0; guard < kShots && game.ShotsInFlight() < kShots; ++guard) {
        rr::IEnemy* target = zombies[next++ % zombies.size()];
        if (target == nullptr || target->IsDead())
            continue;
        rr::IProjectile* shot =
            play.poolContainer->projectilePoolManager->GetProjectile(rr::ProjectileType::Proj0);
        if (shot == nullptr)
            return;
        shot->Fire(from, target, 0.0f, 0.25f);
    }
}

// One frame of busy play with a hundred zombies and forty shots in it. Frames with a rail change
// are counted apart: the head moving on to the next rail records the train, and a capture builds
// rails and their meshes; every other frame should not touch the heap.
void Frame(benchmark::State& state, const rr::DesignerData& data, const std::string& name) {
    TempStore store(name + ".db");
    std::unique_ptr<Game> game = BusyGame(store.store(), name, data);
    rr::RailManager& rails = *game->field().railManager;
    int railsAdded = 0;
    rr::Subscription railWatch =
        rails.onRailAdded().Subscribe([&](rr::IRailData*) { ++railsAdded; });
    rr::Subscription headWatch =
        game->play().trainContainer->trainHeadMover->onRailChange().Subscribe(
            [&](rr::IRailData*) { ++railsAdded; });

    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    long plainAllocations = 0, changeAllocations = 0, plainFrames = 0, changeFrames = 0;
    long worstPlainAllocations = 0;
    std::size_t zombiesMin = game->Zombies(), zombiesSum = 0, shotsSum = 0;
    rr::EnemyController& enemies = *game->play().enemyContainer->enemyController;
    std::size_t nextTarget = 0;
    for (auto _ : state) {
        // The cannons kill faster than one spawn a frame brings zombies in, so the wave's
        // next zombies are let in between frames, untimed, to keep a hundred walking.
        for (int guard = 0;
             guard < kZombies && game->Zombies() < kZombies && enemies.enemyToSpawnRemaining() != 0;
             ++guard)
            enemies.EnemySpawnObserver();
        TopUpShots(*game, nextTarget);
        railsAdded = 0;
        const std::size_t railCount = rails.railsCollection().size();
        const long allocationsBefore = Allocations();
        const Clock::time_point start = Clock::now();
        game->RunFrames(1);
        const Clock::time_point end = Clock::now();
        const long allocations = Allocations() - allocationsBefore;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (railsAdded > 0 || rails.railsCollection().size() != railCount) {
            ++changeFrames;
            changeAllocations += allocations;
        } else {
            ++plainFrames;
            plainAllocations += allocations;
            worstPlainAllocations = std::max(worstPlainAllocations, allocations);
        }
        zombiesMin = std::min(zombiesMin, game->Zombies());
        zombiesSum += game->Zombies();
        shotsSum += game->ShotsInFlight();
    }
    const double frames = static_cast<double>(micros.size());
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["allocs_per_frame"] =
        plainFrames ? static_cast<double>(plainAllocations) / static_cast<double>(plainFrames)
                    : 0.0;
    state.counters["allocs_worst_frame"] = static_cast<double>(worstPlainAllocations);
    state.counters["rail_change_frames"] = static_cast<double>(changeFrames);
    state.counters["allocs_per_rail_change_frame"] =
        changeFrames ? static_cast<double>(changeAllocations) / static_cast<double>(changeFrames)
                     : 0.0;
    state.counters["zombies_min"] = static_cast<double>(zombiesMin);
    state.counters["zombies_avg"] = static_cast<double>(zombiesSum) / frames;
    state.counters["shots_avg"] = static_cast<double>(shotsSum) / frames;
    state.counters["carriages"] = static_cast<double>(game->Carriages());
}

void BM_Frame(benchmark::State& state) {
    Frame(state, rr::ShippedData(), "frame");
}
BENCHMARK(BM_Frame)->Iterations(kMeasuredFrames)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// The same frame on a generated level of 81 x 81 cells.
void BM_Frame81(benchmark::State& state) {
    Frame(state, Generated81Data(), "frame81");
}
BENCHMARK(BM_Frame81)->Iterations(kMeasuredFrames)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// A save of the busy level, as after a wave or on focus loss: every slot written inside one
// transaction of the save file.
void BM_SaveGame(benchmark::State& state) {
    TempStore store("save.db");
    std::unique_ptr<Game> game = BusyGame(store.store(), "save");
    // The quit records the zombies in play, so every save writes them all.
    game->Quit();
    rr::ISaveLoadController& saves = *game->play().saveLoadController;
    for (auto _ : state)
        saves.SaveGame();
    state.counters["zombies"] = static_cast<double>(game->Zombies());
    state.counters["carriages"] = static_cast<double>(game->Carriages());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// The save on a focus loss of the busy level: the zombies are recorded and every slot is
// written. The first one sizes the kept texts; the worst of the others is shown.
void BM_FocusLossSave(benchmark::State& state) {
    TempStore store("focus.db");
    std::unique_ptr<Game> game = BusyGame(store.store(), "focus");
    rr::GameFocusController& focus = *game->root().gameFocusController;
    focus.OnApplicationFocus(false);
    long worst = 0;
    for (auto _ : state) {
        const long before = Allocations();
        focus.OnApplicationFocus(false);
        worst = std::max(worst, Allocations() - before);
    }
    state.counters["worst_allocs"] = static_cast<double>(worst);
    state.counters["zombies"] = static_cast<double>(game->Zombies());
}
BENCHMARK(BM_FocusLossSave)->Unit(benchmark::kMillisecond);

// A resume of the saved busy level: a new game over the same save file, built and started,
// which loads every slot and builds the level with its train and zombies.
void BM_Resume(benchmark::State& state) {
    TempStore store("resume.db");
    {
        std::unique_ptr<Game> game = BusyGame(store.store(), "resume");
        // The quit saves before the zombies are recorded; the save after it keeps them.
        game->Quit();
        game->play().saveLoadController->SaveGame();
    }
    std::size_t zombies = 0;
    std::int32_t carriages = 0;
    for (auto _ : state) {
        auto game = std::make_unique<Game>(store.store(), "resume");
        game->Start();
        state.PauseTiming();
        zombies = game->Zombies();
        carriages = game->Carriages();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["zombies"] = static_cast<double>(zombies);
    state.counters["carriages"] = static_cast<double>(carriages);
}
BENCHMARK(BM_Resume)->Unit(benchmark::kMillisecond);

// The processor time the benchmark has used so far, in milliseconds.
double ProcessCpuMs() {
    return static_cast<double>(std::clock()) * 1e3 / static_cast<double>(CLOCKS_PER_SEC);
}

// The same level, played by the autoplayer from a new game to its end, on a grid of 41 cells
// a side and on one of 256 in turn in every repetition: the time of each and their ratio, which
// shows whether the cost follows the loop or the grid. The start is timed to the first frame.
void BM_GridSides(benchmark::State& state) {
    const std::int32_t sides[] = {41, 256};
    std::vector<double> played[2], started[2], cpu[2];
    long frames[2] = {0, 0};
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const rr::DesignerData& data = SameLevelData(sides[k]);
            rr::MemoryKeyValueStore store;
            const Clock::time_point start = Clock::now();
            const double cpuStart = ProcessCpuMs();
            Game game(store, "sides", rr::AutoplayMode::Full, 1, data);
            game.Start();
            game.Step();
            const Clock::time_point first = Clock::now();
            long count = 1;
            while (game.Step())
                ++count;
            game.Quit();
            const Clock::time_point end = Clock::now();
            started[k].push_back(std::chrono::duration<double, std::milli>(first - start).count());
            played[k].push_back(std::chrono::duration<double, std::milli>(end - start).count());
            cpu[k].push_back(ProcessCpuMs() - cpuStart);
            frames[k] = count;
        }
    }
    const double small = Percentile(played[0], 0.5), large = Percentile(played[1], 0.5);
    state.counters["ms_41"] = small;
    state.counters["ms_256"] = large;
    state.counters["ratio_256_41"] = small > 0.0 ? large / small : 0.0;
    // Processor time, which the waits for a busy core do not inflate.
    const double smallCpu = Percentile(cpu[0], 0.5), largeCpu = Percentile(cpu[1], 0.5);
    state.counters["cpu_ratio_256_41"] = smallCpu > 0.0 ? largeCpu / smallCpu : 0.0;
    state.counters["start_ms_41"] = Percentile(started[0], 0.5);
    state.counters["start_ms_256"] = Percentile(started[1], 0.5);
    state.counters["frames_41"] = static_cast<double>(frames[0]);
    state.counters["frames_256"] = static_cast<double>(frames[1]);
}
BENCHMARK(BM_GridSides)->Iterations(5)->Unit(benchmark::kMillisecond);

// A store that counts the transactions it runs, one a save of the game, and the heap
// allocations made inside them.
class CountingStore final : public rr::IKeyValueStore {
  public:
    explicit CountingStore(rr::IKeyValueStore& inner) : inner_(inner) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    rr::StoredKind KindOf(std::string_view key) const override { return inner_.KindOf(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return inner_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, std::int32_t value) override { inner_.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        inner_.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    bool Transaction(const std::function<void()>& fn) override {
        ++transactions;
        const long before = Allocations();
        const bool committed = inner_.Transaction(fn);
        transactionAllocations += Allocations() - before;
        return committed;
    }
    std::vector<std::string> Keys() const override { return inner_.Keys(); }

    long transactions = 0;
    long transactionAllocations = 0;

  private:
    rr::IKeyValueStore& inner_;
};

// Every frame of a whole seeded game, the autoplayer playing every shipped level from a new
// save, with the heap allocations each frame makes. Frames that build a level are counted
// apart, and so are frames that save (after every wave): every other frame should not touch
// the heap, and a save should touch it at most 50 times.
void BM_WholeGameAllocations(benchmark::State& state) {
    for (auto _ : state) {
        TempStore file("whole.db");
        CountingStore store(file.store());
        const int levels = static_cast<int>(rr::ShippedData().levels.size());
        Game game(store, "whole", rr::AutoplayMode::Full, levels);
        game.Start();
        int levelBuilds = 0;
        const rr::Subscription building =
            game.play().levelManager->OnLevelStartLoad().Subscribe([&](bool) { ++levelBuilds; });
        long frames = 0, allocatingFrames = 0, worstPlay = 0, worstSave = 0, saveFrames = 0;
        long worstPlayFrame = -1, playAllocations = 0, worstSaveItself = 0;
        double worstSaveMs = 0.0;
        const int sitesToPrint = SitesToPrint();
        const bool recordSites = sitesToPrint > 0;
        rr::test::SetAllocationHook(recordSites ? RecordSite : nullptr);
        for (bool running = true; running && frames < 60L * 60 * 60 * 2;) {
            const int buildsBefore = levelBuilds;
            const long savesBefore = store.transactions;
            const long saveAllocationsBefore = store.transactionAllocations;
            const long before = Allocations();
            gRecordNextSite = recordSites;
            const Clock::time_point stepStart = Clock::now();
            running = game.Step();
            const Clock::time_point stepEnd = Clock::now();
            gRecordNextSite = false;
            const long made = Allocations() - before;
            ++frames;
            if (levelBuilds != buildsBefore)
                continue;
            if (store.transactions != savesBefore) {
                ++saveFrames;
                worstSave = std::max(worstSave, made);
                worstSaveMs = std::max(
                    worstSaveMs,
                    std::chrono::duration<double, std::milli>(stepEnd - stepStart).count());
                worstSaveItself =
                    std::max(worstSaveItself, store.transactionAllocations - saveAllocationsBefore);
                continue;
            }
            if (made > 0 && recordSites)
                CommitSite(frames);
            playAllocations += made;
            allocatingFrames += made > 0;
            if (made > worstPlay) {
                worstPlay = made;
                worstPlayFrame = frames;
            }
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["level_builds"] = static_cast<double>(levelBuilds);
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
        state.counters["allocs_in_play"] = static_cast<double>(playAllocations);
        state.counters["worst_frame_allocs"] = static_cast<double>(worstPlay);
        state.counters["worst_frame"] = static_cast<double>(worstPlayFrame);
        state.counters["save_frames"] = static_cast<double>(saveFrames);
        state.counters["worst_save_allocs"] = static_cast<double>(worstSave);
        // The longest of those frames: the save, and at a wave's end the room made for the next
        // wave's loop.
        state.counters["worst_save_frame_ms"] = worstSaveMs;
        // The save's own share of those frames: what the store transaction made.
        state.counters["worst_save_txn_allocs"] = static_cast<double>(worstSaveItself);
        state.counters["level_reached"] =
            static_cast<double>(game.play().levelManager->currentLevel());
        if (recordSites)
            PrintSites(sitesToPrint);
    }
}
BENCHMARK(BM_WholeGameAllocations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
