#pragma once

#include <functional>
#include <string>

#include "platform/ILog.h"
#include "platform/Int2.h"

namespace rr {

// Draws the last frame again, as it was presented, reads it back before anything else is
// drawn and writes it to path as a PNG; a failure is printed in one line.
void WriteWindowedScreenshot(const std::string& path, Int2 size, const std::function<void()>& draw,
                             ILog& log);

}  // namespace rr
