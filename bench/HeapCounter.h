#pragma once

#include <cstddef>

// How many heap allocations the process has made so far; the counting operator new is linked
// into every benchmark that includes this.
std::size_t HeapAllocations();
