#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

// The components that take one per-frame step, in creation order. Components join and leave
// while the list runs (a step enables or destroys another): the walk goes on as if it read
// the flags of every component at the moment it reaches it, so a component that joins after
// the one running gets its step this frame and one that joins before waits for the next.
class StepList {
  public:
    using Step = void (Component::*)();

    void Insert(Component& component);
    void Remove(Component& component);
    void Run(Step step);
    size_t size() const { return items_.size(); }

  private:
    size_t PositionOf(const Component& component) const;

    std::vector<Component*> items_;
    size_t next_ = 0; // while running, the item to step after the one running
    bool running_ = false;
};

} // namespace Engine
