/*
 * Builds a complete game session for a test and drives it frame by frame. TestDesignerData
 * combines the repository's balance and zones with the caller's levels, and MakeSession turns such
 * data into a session wired to the rig's log, audio and vibration recorders. Taps and frame runs
 * then go through that session, while root follows whichever game it currently holds.
 */
#include "support/GameRig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "app/SceneSettingsReader.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiCanvas.h"

namespace rr {

namespace {
// A file that cannot be opened gives an empty text here, so its absence shows only when the caller
// parses the text.
std::string ReadRepoAsset(const std::string& name) {
    std::ifstream in(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The process id keeps test processes running side by side apart, and the counter separates rigs
// within one process: process 4711 gets names ending in 4711-0, then 4711-1.
std::filesystem::path DefaultAnalyticsPath() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("railring-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
            ".jsonl");
}
}  // namespace

DesignerData TestDesignerData(std::vector<LevelData> levels) {
    DesignerData data;
    data.balance = BalanceData::FromJsonText("balance.json", ReadRepoAsset("balance.json")).value();
    data.zones = DesignerData::ReadZones("zones.json", ReadRepoAsset("zones.json")).value();
    data.levels = std::move(levels);
    return data;
}

namespace {
std::unique_ptr<GameSession> MakeSession(IKeyValueStore& store, DesignerData data,
                                         std::uint32_t seed, const std::filesystem::path& analytics,
                                         ILog& log, IAudioDevice& audio, IVibration& vibration) {
    // The scene text is parsed before data is moved into the session below.
    auto scene = ReadSceneSettings("scene.json", data.scene);
    if (!scene.ok())
        throw std::runtime_error(scene.error().Message());
    SessionSettings settings;
    settings.seed = seed;
    settings.analyticsFile = analytics.string();
    settings.progress = nullptr;
    SessionFrontEnd frontEnd;
    frontEnd.audio = &audio;
    frontEnd.vibration = &vibration;
    return std::make_unique<GameSession>(store, std::move(data), scene.value(), log, settings,
                                         frontEnd);
}
}  // namespace

// The session receives references to log, audio and vibration, so they are declared before it:
// they exist when it is built and outlive it on destruction.
GameRig::GameRig(IKeyValueStore& store, DesignerData data, std::uint32_t seed,
                 std::filesystem::path analyticsFile)
    : analyticsPath(analyticsFile.empty() ? DefaultAnalyticsPath() : analyticsFile),
      session(MakeSession(store, std::move(data), seed, analyticsPath, log, audio, vibration)),
      engine(session->Engine()),
      root(&session->Root()) {
    // Without this callback root would keep pointing at the game that was replaced. It captures
    // this, so the rig must stay at its address.
    session->SetRebuilt([this] { root = &session->Root(); });
}

void GameRig::Tap(const IUiObject& element) {
    // The point is taken once, so press and release land on the same spot even if the element
    // moves in the frame between.
    const Vec2 at = session->Canvas().ScreenRect(element).Center();
    session->Loop().PostPointerDown(at);
    RunFrames(1);
    session->Loop().PostPointerUp(at);
    RunFrames(1);
}

void GameRig::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        session->Step(HeadlessRunner::kFrameTime);
}

}  // namespace rr
