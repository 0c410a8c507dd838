/*
 * Plays one level with a headless session on an in-memory store and takes the time from the record
 * the session leaves there. The store is the link between the two halves: it is seeded with the
 * start level, played on, then read by a RecordBook.
 */
#include "ParMeasurer.h"

#include "engine/MemoryKeyValueStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "main/GameSession.h"
#include "main/HeadlessGame.h"
#include "persistence/RecordBook.h"

namespace rr {

namespace {

// The measured game's lines say nothing the tool reports.
class QuietLog final : public ILog {
  public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
};

}  // namespace

std::optional<double> ParMeasurer::Measure(const DesignerData& data, const SceneSettings& scene,
                                           std::int32_t level, std::uint32_t seed) {
    MemoryKeyValueStore store;
    if (level > 0) {
        store.SetInt("Level", level);
        store.SetInt("Tutor", 1);
    }
    QuietLog log;
    SessionSettings settings;
    settings.seed = seed;
    settings.autoplay = AutoplayMode::Full;
    // Starting at level 3, the session runs until level 4.
    settings.untilLevel = level + 1;
    settings.progress = nullptr;
    {
        // The inner block destroys the session before the record book reads the store they share.
        GameSession session(store, data, scene, log, settings, HeadlessFrontEnd());
        session.Start();
        while (session.Step(HeadlessRunner::kFrameTime)) {
        }
        session.End();
    }
    RecordBook book(store, log);
    book.Load();
    const std::optional<LevelRecord> record = book.Find(level);
    if (!record)
        return std::nullopt;
    return record->best;
}

}  // namespace rr
