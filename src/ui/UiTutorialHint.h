#pragma once

#include <string>

#include "platform/ITweenService.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Tween.h"

namespace rr {

// A short line that says why a pressed control did nothing ("Tap ADD first"): it shows at
// once, stays a moment and fades out.
class UiTutorialHint {
  public:
    static constexpr float kFadeSeconds = 0.3f;

    UiTutorialHint(ITweenService& tweens, IUiFadeGroup& group, IUiText& text, float holdSeconds);
    ~UiTutorialHint() { tween_.Kill(); }
    UiTutorialHint(const UiTutorialHint&) = delete;
    UiTutorialHint& operator=(const UiTutorialHint&) = delete;

    void Show(const std::string& text);
    void Hide();

    IUiFadeGroup& Group() const { return group_; }
    IUiText& Text() const { return text_; }

  private:
    ITweenService& tweens_;
    IUiFadeGroup& group_;
    IUiText& text_;
    float holdSeconds_;
    Tween tween_;
};

}  // namespace rr
