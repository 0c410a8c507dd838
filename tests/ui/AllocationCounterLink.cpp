// The counting allocator of the engine tests, so that this program can show that a
// burst of rewards allocates nothing.
#include "engine/AllocationCounter.cpp"
