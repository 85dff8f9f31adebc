#pragma once
// Every heap allocation of the program is counted, so a benchmark can say how many a frame
// makes: the program's operator new and delete are replaced. Include this header in exactly
// one source file of a benchmark program.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
// Heap allocations made so far by the program.
inline std::size_t g_allocations = 0;
} // namespace bench

// The replacements pair malloc with free; GCC's check cannot see that new here is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++bench::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
