#include "platform/LogLines.h"

#include <algorithm>

namespace Engine {

LogEntry& LogLines::AddSlowly(size_t limit) {
    const bool full = limit != 0 && count_ >= limit;
    size_t slot = 0;
    if (count_ < slots_.size() || full) {
        // A free slot after the last line, or (every slot in use) the oldest line's.
        slot = Wrap(first_ + count_);
    } else {
        // Grown only at the end, so the lines lie in order from the first slot.
        std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_),
                    slots_.end());
        first_ = 0;
        slot = slots_.size();
        slots_.emplace_back();
    }
    if (full)
        first_ = Wrap(first_ + 1);
    else
        ++count_;
    return slots_[slot];
}

void LogLines::Keep(size_t limit) {
    if (limit == 0 || count_ <= limit) return;
    first_ = Wrap(first_ + (count_ - limit));
    count_ = limit;
}

void LogLines::Clear() {
    first_ = 0;
    count_ = 0;
}

} // namespace Engine
