#pragma once
// Counts every heap allocation made through operator new in this process, so a test or a
// benchmark can show that a steady-state frame allocates nothing. Link `velkor_counting_allocator`
// into the binary (it replaces the global operator new and delete); then read the count around
// the code in question.

#include <cstddef>

namespace velkor_test {

std::size_t AllocationCount();  // operator new calls since the process started

}  // namespace velkor_test
