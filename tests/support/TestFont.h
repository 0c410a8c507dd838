#pragma once

namespace rr {

// The font the desktop tests draw with, from the fonts-dejavu-core package.
inline constexpr char kTestFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace rr
