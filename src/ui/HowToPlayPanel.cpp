/*
 * Fills and shows the rules screen. Init keeps the facts callback and the formatter, then wires
 * the pause and the two buttons to Show; opening asks for fresh facts, and Lines turns them into
 * the texts. The formatter is held by pointer, so it must outlive the panel.
 */
#include "ui/HowToPlayPanel.h"

#include <utility>

#include "ui/CanvasGroupHelper.h"

namespace rr {

void HowToPlayPanel::Init(PauseController& pauseController, std::function<Facts()> facts,
                          const NumberFormatter& numberFormatter) {
    facts_ = std::move(facts);
    numberFormatter_ = &numberFormatter;
    // Handed the pause's value at once, so the screen starts hidden.
    subscriptions_.Add(pauseController.IsPaused().Subscribe([this](bool) { Show(false); }));
    if (howToPlayButton)
        subscriptions_.Add(howToPlayButton->OnPress().Subscribe([this] { Show(true); }));
    if (backButton)
        subscriptions_.Add(backButton->OnPress().Subscribe([this] { Show(false); }));
}

void HowToPlayPanel::Show(bool val) {
    // Hiding skips the facts, so the callback is not asked on each pause change.
    if (val && facts_ && numberFormatter_) {
        const std::vector<std::string> lines = Lines(facts_(), *numberFormatter_);
        // Stops at the shorter list, so a layout with fewer texts drops the last lines and surplus
        // texts keep what they had.
        for (std::size_t i = 0; i < lineTexts.size() && i < lines.size(); ++i) {
            if (lineTexts[i])
                lineTexts[i]->SetText(lines[i]);
        }
    }
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

std::vector<std::string> HowToPlayPanel::Lines(const Facts& facts,
                                               const NumberFormatter& numberFormatter) {
    // Two entries belong to each picture, so adding or moving one shifts the pairs after it; the
    // count has to stay equal to kLineCount.
    return {
        "Drive to bring the cannons round:",
        facts.tapToDrive ? "tap below to go, tap again to stop" : "hold below, let go to stop",
        "Clear the enemy ground to take it,",
        "and the loop grows round it",
        "Two carriages of one level merge",
        "into one of the next level",
        "At most " + std::to_string(facts.carriageLimit) + " carriages for now,",
        "up to " + std::to_string(facts.carriageCap) + " as they merge higher",
        "SPEED makes the train faster",
        "by " + numberFormatter.FormatPercent(facts.speedPercent) + " of its start speed a level",
        "DAMAGE makes the cannons stronger",
        "by " + numberFormatter.FormatPercent(facts.damagePercent) + " of their base a level",
    };
}

}  // namespace rr
