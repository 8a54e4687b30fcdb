#pragma once
// Counts heap allocations made by the calling thread while a counter is alive
// (this test program replaces the global operator new).
#include <cstddef>

namespace rt::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;
};

}  // namespace rt::test
