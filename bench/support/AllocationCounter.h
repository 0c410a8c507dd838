#pragma once

namespace rr::test {

// How many times any form of operator new has run in this program so far. A program that
// calls it links the counting allocator, which replaces every global allocation function.
long AllocationCount();

// A function the counting allocator calls on every allocation, before it takes the memory, or
// nullptr for none. It must not allocate itself.
using AllocationHook = void (*)();
void SetAllocationHook(AllocationHook hook);

}  // namespace rr::test
