#pragma once

#include <cstddef>

// The largest single block asked for while a watch lives, through operator new (replaced
// for this suite, on malloc) or through SDL's memory functions (wrapped on first use). A
// test shows with it that a bad input is refused before anything its size claims is made.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t largest() const;
};
