/*
 * Turns wave and level events into printed lines, keeping the latest wave numbers and kill counts
 * between them. A wave is closed by the next wave's start, the level's completion, a level load or
 * a call to Leave, and inWave_ keeps a second close from printing again.
 */
#include "main/ProgressReporter.h"

namespace rr {

ProgressReporter::ProgressReporter(ILevelManager& levels, IWaveController& waves,
                                   std::function<std::int32_t()> gold, std::FILE* out)
    : levels_(levels), gold_(std::move(gold)), out_(out) {
    waves.OnWaveStart().Subscribe([this](std::int32_t wave, std::int32_t count) {
        // The old wave's line has to print before its numbers are overwritten below.
        if (inWave_)
            Line("done");
        wave_ = wave;
        waveCount_ = count;
        killed_ = 0;
        inWave_ = true;
        // The wave's total follows the start at once; the line waits for it.
        startPending_ = true;
    });
    waves.OnEnemyChange().Subscribe([this](std::int32_t killed, std::int32_t total) {
        killed_ = killed;
        total_ = total;
        if (startPending_) {
            startPending_ = false;
            Line("start");
        }
    });
    levels.OnLevelComplete().Subscribe([this] { Finish(); });
    levels.OnLevelStartLoad().Subscribe([this](bool) { Finish(); });
}

void ProgressReporter::Finish() {
    Close("done");
}

void ProgressReporter::Leave() {
    Close("left");
}

void ProgressReporter::Close(const char* what) {
    if (!inWave_)
        return;
    Line(what);
    inWave_ = false;
}

void ProgressReporter::Line(const char* what) {
    // Level and wave are counted from 0 and printed from 1.
    std::fprintf(out_, "level %d wave %d/%d %s killed %d/%d gold %d\n", levels_.currentLevel() + 1,
                 wave_ + 1, waveCount_, what, killed_, total_, gold_());
    // Flushed so that a line shows at once even when the output is a pipe or file.
    std::fflush(out_);
}

}  // namespace rr
