#pragma once

#include <cstddef>

namespace Engine {

// Keeps the memory of ended sequences for the next ones of about the same size. Sizes are
// rounded up to classes of 64 bytes; larger frames than the largest class go to the heap.
class CoroutineFrames {
  public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

} // namespace Engine
