// What a drawn frame costs in the game's own renderer, offscreen at 540 x 960: a floor scene
// of 200 lit cubes on a ground plane, and the largest shipped level in busy play (12
// carriages, 100 zombies, shots in flight) with its head-up display. Every frame is finished
// before the next starts, as the game's offscreen window does, and the scenes take turns
// frame by frame, so that a shared machine's load falls on all of them alike and the ratio of
// the game to the floor is the honest figure. Run it with the rasteriser's threads and the
// process on the cores being measured, e.g. `LP_NUM_THREADS=2 taskset -c 12,13`.
//
// RAILRING_BENCH_SHOTS=folder writes the last frame of each scene there as a PNG; the game is
// seeded, so the same frame of two builds can be compared picture by picture.
// RAILRING_BENCH_WHOLE_FRAMES=1 draws every frame of the game whole, without the picture of its
// still objects kept between frames; still_copied counts the game's frames that copied it.
// RAILRING_BENCH_DIRECT_HUD=1 draws the head-up display straight onto every frame, without the
// picture of its panels; hud_drawn_in counts the game's frames that drew a panel into that
// picture, hud_copied_only those that only copied from it and drew the rest straight.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/GameRoot.h"
#include "app/SceneSettingsReader.h"
#include "engine/EngineCore.h"
#include "engine/FileAssetSource.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/SceneGraph.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/FrameWorkReport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "main/GameLooks.h"
#include "main/GameSession.h"
#include "main/HudPainter.h"
#include "persistence/GameSaveController.h"
#include "platform/Json.h"
#include "platform/MeshLook.h"
#include "platform/Rotation.h"
#include "support/QuietLog.h"
#include "support/ShippedData.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr std::int32_t kZombies = 100;
constexpr std::int32_t kCarriages = 12;
constexpr std::int32_t kWaveReserve = 150;
constexpr int kMeasuredFrames = 600;
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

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

// One renderer with the fonts and looks the windowed game registers.
struct GameRenderer {
    rr::Renderer renderer;
    rr::HudPainter::Fonts fonts;

    bool Init() {
        if (!renderer.Init().empty())
            return false;
        const auto regular = renderer.Fonts().AddFont(std::string(kFontFolder) + "DejaVuSans.ttf");
        const auto bold =
            renderer.Fonts().AddFont(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
        if (regular.font < 0)
            return false;
        fonts.regular = regular.font;
        fonts.bold = bold.font >= 0 ? bold.font : regular.font;
        renderer.SetWorldTextFont(fonts.bold);
        renderer.RegisterProceduralMeshes();
        rr::RegisterGameLooks(renderer);
        return true;
    }
};

// The floor: 200 cubes in a block of 20 x 10 on a ground plane, seen as the game's camera sees
// its field, lit by the same light.
class FloorScene {
  public:
    explicit FloorScene(rr::Renderer& renderer) : renderer_(renderer) {
        camera_ = graph_.CreateNode("camera");
        const rr::Vec3 target(0.0f, 0.0f, 1.0f);
        const rr::Vec3 eye(0.0f, 19.0f, -11.0f);
        camera_->SetLocalPose(eye, rr::Rotation::LookRotation(target - eye));
        rr::SceneNode* ground = graph_.CreateNode("ground");
        ground->SetLocalScale(rr::Vec3(80.0f, 1.0f, 80.0f));
        ground->Add<rr::MeshLook>(rr::Renderer::kQuad).SetColor(0, rr::Color(0.3f, 0.55f, 0.25f));
        for (int z = 0; z < 20; ++z) {
            for (int x = 0; x < 10; ++x) {
                rr::SceneNode* cube = graph_.CreateNode("cube");
                cube->SetLocalPose(rr::Vec3(-6.75f + 1.5f * static_cast<float>(x), 0.5f,
                                            -12.0f + 1.5f * static_cast<float>(z)),
                                   rr::Rotation::Ry(13.0f * static_cast<float>(x + 10 * z)));
                cube->Add<rr::MeshLook>(rr::Renderer::kBox)
                    .SetColor(0, rr::Color(0.35f + 0.03f * static_cast<float>(x), 0.3f,
                                           0.25f + 0.02f * static_cast<float>(z)));
            }
        }
    }

    void Draw() {
        renderer_.SetCamera(
            camera_, rr::CameraLens{rr::ShippedScene().cameraFraming.fieldOfView, 0.3f, 250.0f});
        renderer_.Render(graph_, kWidth, kHeight);
    }

  private:
    rr::Renderer& renderer_;
    rr::SceneGraph graph_;
    rr::SceneNode* camera_ = nullptr;
};

// The largest shipped level with the drive control held, twelve carriages bought with granted
// gold and a wave of a hundred zombies walking, as the frame benchmark of the game plays it.
class BusyGame {
  public:
    BusyGame(rr::Renderer& renderer, rr::HudPainter::Fonts fonts)
        : analytics_(std::filesystem::temp_directory_path() /
                     ("railring-bench-render-" + std::to_string(::getpid()) + ".jsonl")) {
        store_.SetInt(rr::GameSaveController::kLevelKey, LargestLevel(rr::ShippedData()));
        store_.SetInt(rr::GameSaveController::kTutorKey, 1);
        rr::SessionSettings settings;
        settings.seed = 7;
        settings.analyticsFile = analytics_.string();
        settings.progress = nullptr;
        rr::SessionFrontEnd frontEnd;
        frontEnd.screenSize = rr::Vec2(kWidth, kHeight);
        session_ = std::make_unique<rr::GameSession>(store_, rr::ShippedData(), rr::ShippedScene(),
                                                     log_, settings, frontEnd);
        hud_ = std::make_unique<rr::HudPainter>(session_->Canvas(), renderer.Overlay(), fonts);
        session_->Start();
        rr::GamePlayContainer& play = session_->Play();
        const rr::RailManager& rails = *session_->Field().railManager;
        play.inputController->SetIsPressed(true);
        for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
            if (Carriages() >= kCarriages && Zombies() >= kZombies && Shots() > 0 &&
                play.enemyContainer->enemyController->enemyToSpawnRemaining() >= kWaveReserve)
                break;
            const auto room = static_cast<std::int32_t>(rails.railsCollection().size()) - 8;
            for (int guard = 0; guard < 64 && Carriages() < std::min(kCarriages, room); ++guard)
                BuyCarriage();
            session_->Step(rr::HeadlessRunner::kFrameTime);
        }
    }
    ~BusyGame() {
        std::error_code ignored;
        std::filesystem::remove(analytics_, ignored);
    }

    // One frame of play, undrawn; the wave's next zombies are let in first to keep a hundred.
    void Step() {
        rr::EnemyController& enemies = *session_->Play().enemyContainer->enemyController;
        for (int guard = 0;
             guard < kZombies && Zombies() < kZombies && enemies.enemyToSpawnRemaining() != 0;
             ++guard)
            enemies.EnemySpawnObserver();
        session_->Step(rr::HeadlessRunner::kFrameTime);
    }

    void Draw(rr::Renderer& renderer, bool withHud) {
        renderer.SetCamera(
            &session_->CameraNode(),
            rr::CameraLens{rr::ShippedScene().cameraFraming.fieldOfView, 0.3f, 250.0f});
        if (withHud)
            hud_->Paint();
        renderer.Render(session_->Engine().scene, kWidth, kHeight);
    }

    std::size_t Zombies() {
        return session_->Play().enemyContainer->enemyController->enemies().size();
    }
    std::int32_t Carriages() {
        return session_->Play().trainContainer->carriageController->CarriagesCount();
    }
    std::size_t Shots() {
        return session_->Play().poolContainer->projectilePool->ObjectsInField().size();
    }

  private:
    void BuyCarriage() {
        rr::GamePlayContainer& play = session_->Play();
        if (play.currencyManager->GetCurrency(rr::CurrencyType::Gold) < 1'000'000'000)
            play.currencyManager->AddCurrency(rr::CurrencyType::Gold, 1'000'000'000);
        const std::int32_t before = Carriages();
        play.trainContainer->addUpgradeManager->Upgrade();
        if (Carriages() == before)
            play.trainContainer->mergeUpgradeManager->Upgrade();
    }

    rr::QuietLog log_;
    std::filesystem::path analytics_;
    rr::MemoryKeyValueStore store_;
    std::unique_ptr<rr::GameSession> session_;
    std::unique_ptr<rr::HudPainter> hud_;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// The drawing calls of one frame, the swap and the wait for the frame to be drawn, in
// milliseconds.
template <typename DrawFn>
double TimedFrame(rr::DesktopWindow& window, DrawFn draw) {
    const Clock::time_point start = Clock::now();
    draw();
    window.Show();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void WriteShot(const char* folder, const std::string& name, const std::function<void()>& draw) {
    if (folder == nullptr)
        return;
    draw();
    const rr::ScreenPixels pixels = rr::Screenshot::Read(kWidth, kHeight);
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    const std::string error = rr::Screenshot::WritePng(path, pixels);
    if (!error.empty())
        std::fprintf(stderr, "%s\n", error.c_str());
}

void BM_DrawnFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    rr::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.frameCap = 0;
    rr::DesktopWindow::OpenResult opened = rr::DesktopWindow::Open(settings);
    if (!opened.window) {
        state.SkipWithError(("no GL ES 3.0 window: " + opened.error).c_str());
        return;
    }
    rr::DesktopWindow& window = *opened.window;
    // One renderer per scene, so that neither sees the other's buffers or camera.
    GameRenderer floorRenderer;
    GameRenderer gameRenderer;
    if (!floorRenderer.Init() || !gameRenderer.Init()) {
        state.SkipWithError("the renderer or its fonts do not start");
        return;
    }
    if (std::getenv("RAILRING_BENCH_WHOLE_FRAMES") != nullptr)
        gameRenderer.renderer.UseStillLayer(false);
    if (std::getenv("RAILRING_BENCH_DIRECT_HUD") != nullptr)
        gameRenderer.renderer.UseHudLayer(false);
    FloorScene floor(floorRenderer.renderer);
    BusyGame game(gameRenderer.renderer, gameRenderer.fonts);
    rr::SceneGraph nothing;

    std::vector<double> floorMs, gameMs, sceneMs, clearMs;
    double copiedFrames = 0, hudDrawnIn = 0, hudCopiedOnly = 0;
    std::size_t zombiesSum = 0, zombiesMin = game.Zombies();
    for (auto _ : state) {
        game.Step();
        zombiesSum += game.Zombies();
        zombiesMin = std::min(zombiesMin, game.Zombies());
        floorMs.push_back(TimedFrame(window, [&] { floor.Draw(); }));
        gameMs.push_back(TimedFrame(window, [&] { game.Draw(gameRenderer.renderer, true); }));
        copiedFrames += gameRenderer.renderer.LastStats().stillCopied ? 1 : 0;
        const rr::HudPictureStats& picture = gameRenderer.renderer.LastStats().hudPicture;
        hudDrawnIn += picture.drawnIn != 0 ? 1 : 0;
        hudCopiedOnly += picture.drawnIn == 0 && picture.copied != 0 ? 1 : 0;
        sceneMs.push_back(TimedFrame(window, [&] { game.Draw(gameRenderer.renderer, false); }));
        clearMs.push_back(
            TimedFrame(window, [&] { floorRenderer.renderer.Render(nothing, kWidth, kHeight); }));
    }
    // The work of the last game frame as it was measured, of it drawn whole and counted, and of
    // it drawing the still picture again before copying it.
    rr::Renderer& renderer = gameRenderer.renderer;
    const auto work = [&](const char* what) {
        const rr::RenderStats& stats = renderer.LastStats();
        std::printf("frame work, %s: %s\n", what, rr::FrameWorkReport::Line(stats.work).c_str());
        rr::FrameWork whole;
        for (const rr::FrameWork& part : stats.work)
            whole += part;
        return whole;
    };
    game.Draw(renderer, true);
    const rr::FrameWork measured =
        work(renderer.LastStats().stillCopied ? "still picture copied" : "drawn whole");
    renderer.CountFragments(true);
    game.Draw(renderer, true);
    renderer.CountFragments(false);
    const rr::FrameWork whole = work("drawn whole, fragments counted");
    const rr::FrameWork hud = renderer.LastStats().work[static_cast<int>(rr::FramePart::Hud)];
    renderer.UseStillLayer(false);
    game.Draw(renderer, true);
    renderer.UseStillLayer(std::getenv("RAILRING_BENCH_WHOLE_FRAMES") == nullptr);
    game.Draw(renderer, true);
    const rr::FrameWork redrawn = work("still picture drawn again and copied");
    state.counters["draws"] = measured.draws;
    state.counters["draws_redrawn"] = redrawn.draws;
    state.counters["draws_whole"] = whole.draws;
    state.counters["hud_draws"] = hud.draws;
    state.counters["program_binds"] = measured.programBinds;
    state.counters["triangles_whole"] = static_cast<double>(whole.triangles);
    state.counters["fragment_screens"] = whole.fragmentScreens;
    state.counters["blended_screens"] = whole.blendedScreens;

    const char* shots = std::getenv("RAILRING_BENCH_SHOTS");
    WriteShot(shots, "floor", [&] { floor.Draw(); });
    WriteShot(shots, "game", [&] { game.Draw(gameRenderer.renderer, true); });
    // The same frame drawn whole, in the order of a frame without the still picture, to be
    // compared with the one above pixel by pixel.
    renderer.UseStillLayer(false);
    WriteShot(shots, "game_whole", [&] { game.Draw(gameRenderer.renderer, true); });
    renderer.UseStillLayer(std::getenv("RAILRING_BENCH_WHOLE_FRAMES") == nullptr);

    const double floorMedian = Percentile(floorMs, 0.5), floorP99 = Percentile(floorMs, 0.99);
    const double gameMedian = Percentile(gameMs, 0.5), gameP99 = Percentile(gameMs, 0.99);
    state.counters["floor_median_ms"] = floorMedian;
    state.counters["floor_p99_ms"] = floorP99;
    state.counters["game_median_ms"] = gameMedian;
    state.counters["game_p99_ms"] = gameP99;
    state.counters["ratio_median"] = floorMedian > 0.0 ? gameMedian / floorMedian : 0.0;
    state.counters["ratio_p99"] = floorP99 > 0.0 ? gameP99 / floorP99 : 0.0;
    // The game's scene without its head-up display, and a clear and swap alone, to show where
    // the game's frame goes.
    state.counters["no_hud_median_ms"] = Percentile(sceneMs, 0.5);
    // The display's share taken frame by frame: each game frame less the same frame drawn
    // without its display just after it, so that a load that comes and goes falls on both.
    std::vector<double> hudMs(gameMs.size());
    for (std::size_t i = 0; i < gameMs.size(); ++i)
        hudMs[i] = gameMs[i] - sceneMs[i];
    state.counters["hud_share_median_ms"] = Percentile(hudMs, 0.5);
    state.counters["clear_median_ms"] = Percentile(clearMs, 0.5);
    state.counters["zombies_avg"] = static_cast<double>(zombiesSum) /
                                    static_cast<double>(std::max<std::size_t>(1, gameMs.size()));
    state.counters["zombies_min"] = static_cast<double>(zombiesMin);
    state.counters["still_copied"] = copiedFrames;
    state.counters["hud_drawn_in"] = hudDrawnIn;
    state.counters["hud_copied_only"] = hudCopiedOnly;
    state.counters["carriages"] = static_cast<double>(game.Carriages());
    std::printf(
        "drawn frame at %d x %d on %s: floor median %.2f ms, p99 %.2f ms; game median "
        "%.2f ms, p99 %.2f ms; game / floor %.2f (median), %.2f (p99)\n",
        kWidth, kHeight, window.RendererName().c_str(), floorMedian, floorP99, gameMedian, gameP99,
        state.counters["ratio_median"].value, state.counters["ratio_p99"].value);
}
BENCHMARK(BM_DrawnFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
