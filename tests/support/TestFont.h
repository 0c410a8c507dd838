#pragma once

namespace rr {

// The font the desktop tests draw with, from the fonts-dejavu-core package.
inline constexpr char kTestFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The bold face the display draws its large labels in.
inline constexpr char kTestBoldFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace rr
