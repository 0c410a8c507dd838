#pragma once

#include <functional>

namespace rr {

// Whether this page holds the save, as the page's tab script (web/tabs.js) says: one tab of the
// browser holds it and plays, the others wait. The script calls back when another tab takes the
// game: asked first, the game hands it over (saves, then stops for good); taken without an
// answer, the game only stops, as the save may already be the other tab's. A page without the
// script holds the save.
class TabHold {
  public:
    TabHold() = default;
    ~TabHold();
    TabHold(const TabHold&) = delete;
    TabHold& operator=(const TabHold&) = delete;

    // Asked before every write of the save, so a tab that has lost the save cannot write it
    // even before it hears so.
    bool Holds() const;
    // From now on the page's script calls these; each is called at most once.
    void Listen(std::function<void()> handOver, std::function<void()> lost);

    // Called by the page's script.
    void HandOver();
    void Lost();

  private:
    std::function<void()> handOver_;
    std::function<void()> lost_;
};

}  // namespace rr
