#pragma once
// Counts the calls of the global operator new of the test program that includes this header
// (in exactly one of its files): a test reads heap_allocations() before and after the code
// that must not allocate.
#include <atomic>
#include <cstdlib>
#include <new>

namespace mopli::test {

inline std::atomic<long> g_heap_allocations{0};

inline long heap_allocations() { return g_heap_allocations; }

// Out of line, so that the compiler pairs no new expression with the free below.
[[gnu::noinline]] inline void* counted_malloc(std::size_t n) noexcept {
  ++g_heap_allocations;
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] inline void counted_free(void* p) noexcept { std::free(p); }

}  // namespace mopli::test

void* operator new(std::size_t n) {
  if (void* p = mopli::test::counted_malloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return mopli::test::counted_malloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return mopli::test::counted_malloc(n); }
void operator delete(void* p) noexcept { mopli::test::counted_free(p); }
void operator delete[](void* p) noexcept { mopli::test::counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { mopli::test::counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { mopli::test::counted_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { mopli::test::counted_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { mopli::test::counted_free(p); }
