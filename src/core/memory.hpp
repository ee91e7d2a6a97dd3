// Memory for the large buffers of big answers. On the machines this runs on, the first touch
// of a page costs far more than copying it: a 48 MiB answer read into 4 KiB pages takes
// ~12,000 page faults for the body alone. Large buffers therefore ask for huge pages.
#pragma once

#include <cstddef>

namespace qz::mem {

// Gives the whole pages inside [p, p + n) back to the kernel: their bytes read as zeros from
// then on. For text that has been read for the last time while its buffer stays allocated.
void release(const void* p, size_t n);

// Buffers smaller than this are left to the allocator as they are.
inline constexpr size_t kLarge = size_t{4} << 20;

// Asks the kernel to back the whole 2 MiB pages inside [p, p + n) with huge pages when it
// can; nothing happens for ranges under kLarge or where the kernel declines.
void adviseHuge(const void* p, size_t n);

// While it lives, the many small allocations to come (the texts of a large answer's records,
// about `bytes` in all) are served from one stretch of heap grown at once and backed by huge
// pages, and the heap is not given back in between. Does nothing under kLarge.
class HeapReserve {
 public:
  explicit HeapReserve(size_t bytes);
  ~HeapReserve();
  HeapReserve(const HeapReserve&) = delete;
  HeapReserve& operator=(const HeapReserve&) = delete;

 private:
  bool active_ = false;
};

}  // namespace qz::mem
