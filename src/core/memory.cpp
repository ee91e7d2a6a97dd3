#include "core/memory.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qz::mem {

void release(const void* p, size_t n) {
  constexpr uintptr_t kPage = 4096;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + n) & ~(kPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void adviseHuge(const void* p, size_t n) {
#ifdef MADV_HUGEPAGE
  if (n < kLarge) return;
  constexpr uintptr_t kHuge = uintptr_t{2} << 20;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + n) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)p;
  (void)n;
#endif
}

#if defined(__GLIBC__)

namespace {
// glibc's defaults for the two settings changed below.
constexpr int kDefaultTopPad = 128 * 1024;
constexpr int kDefaultTrimThreshold = 128 * 1024;
constexpr size_t kMaxReserve = size_t{1} << 30;
}  // namespace

HeapReserve::HeapReserve(size_t bytes) {
  if (bytes < kLarge || bytes > kMaxReserve) return;
  active_ = true;
  // The heap grows by `bytes` at its next growth and is not trimmed until the end.
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
  // Make it grow now, with blocks small enough to come from the heap, and mark the new
  // stretch for huge pages before anything touches it.
  char* const before = static_cast<char*>(::sbrk(0));
  void* blocks[64];
  int n = 0;
  while (n < 64 && static_cast<char*>(::sbrk(0)) == before) blocks[n++] = std::malloc(64 * 1024);
  char* const after = static_cast<char*>(::sbrk(0));
  while (n > 0) std::free(blocks[--n]);
  if (after > before) adviseHuge(before, static_cast<size_t>(after - before));
}

HeapReserve::~HeapReserve() {
  if (!active_) return;
  mallopt(M_TOP_PAD, kDefaultTopPad);
  mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
}

#else

HeapReserve::HeapReserve(size_t) {}
HeapReserve::~HeapReserve() {}

#endif

}  // namespace qz::mem
