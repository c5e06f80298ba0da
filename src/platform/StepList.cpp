/*
 * Keeps component pointers sorted by sceneIndex_ and walks them with a cursor, next_, that Insert
 * and Remove shift when the list changes under a running step.
 */
#include "platform/StepList.h"

#include <algorithm>
#include <cassert>

#include "platform/Component.h"

namespace Engine {

size_t StepList::PositionOf(const Component& component) const {
    auto at =
        std::lower_bound(items_.begin(), items_.end(), component.sceneIndex_,
                         [](const Component* c, size_t index) { return c->sceneIndex_ < index; });
    return static_cast<size_t>(at - items_.begin());
}

void StepList::Insert(Component& component) {
    const size_t at = PositionOf(component);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &component);
    // With item 2 running, next_ is 3; an insert at 1 pushes the running item to 3 and next_ to 4,
    // so it isn't stepped twice. An insert at 3 leaves next_ alone and is stepped next.
    if (running_ && at < next_) ++next_;
}

void StepList::Remove(Component& component) {
    const size_t at = PositionOf(component);
    assert(at < items_.size() && items_[at] == &component);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    // This covers the running item too, at next_ - 1: without the step back the item after it
    // would be skipped.
    if (running_ && at < next_) --next_;
}

void StepList::Run(Step step) {
    running_ = true;
    for (next_ = 0; next_ < items_.size();) {
        // The cursor moves on before the call, so the step may remove its own component.
        Component* component = items_[next_++];
        (component->*step)();
    }
    running_ = false;
}

} // namespace Engine
