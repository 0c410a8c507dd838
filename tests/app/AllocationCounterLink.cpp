// The counting allocator of the engine tests, so that this program can show that a warmed
// capture allocates nothing.
#include "engine/AllocationCounter.cpp"
