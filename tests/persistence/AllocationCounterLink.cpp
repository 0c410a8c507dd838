// The counting allocator of the engine tests, so that this program can show that a save
// after the first allocates nothing.
#include "engine/AllocationCounter.cpp"
