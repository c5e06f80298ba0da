#include "platform/CoroutineFrames.h"

#include <array>
#include <new>

namespace Engine {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64; // frames up to 4 KiB are kept

struct FreeFrame {
    FreeFrame* next;
};

// One set of lists a thread; what is kept goes back to the heap when the thread ends.
struct FreeLists {
    std::array<FreeFrame*, kClasses> heads{};
    bool closed = false; // the thread is ending: frames freed from now on go to the heap
    ~FreeLists() {
        closed = true;
        for (FreeFrame*& head : heads)
            while (FreeFrame* frame = head) {
                head = frame->next;
                ::operator delete(frame);
            }
    }
};

thread_local FreeLists lists;

std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes;
}

} // namespace

void* CoroutineFrames::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index == 0 || index > kClasses) return ::operator new(size);
    if (FreeFrame* frame = lists.heads[index - 1]) {
        lists.heads[index - 1] = frame->next;
        return frame;
    }
    return ::operator new(index* kClassBytes);
}

void CoroutineFrames::Free(void* frame, std::size_t size) noexcept {
    const std::size_t index = ClassOf(size);
    if (index == 0 || index > kClasses || lists.closed) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = lists.heads[index - 1];
    lists.heads[index - 1] = free;
}

} // namespace Engine
