#pragma once

namespace rr::test {

// How many times operator new has run in this test program so far.
long AllocationCount();

}  // namespace rr::test
