#pragma once

#include "platform/NumberSeparators.h"

namespace rr {

// The separators of the browser's language (navigator.language): in the page the C library's
// locale is always "C", so it cannot tell them.
NumberSeparators ReadBrowserNumberSeparators();

}  // namespace rr
