#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Object.h"
#include "platform/ScreenHitIndex.h"

namespace Engine {

class ObjectHost;
class Graphic;
class HitArea;
class Button;
class GameObject;

// Routes the pointer. A press goes first to the screen layer (the topmost screen element
// that catches the pointer, and the button it belongs to); only when none is under the
// pointer does it go to the topmost world object with a hit area. The release goes to
// whatever the press began on: a button clicks if the pointer is still over it.
class PointerRouter {
  public:
    enum class Kind { Move, Press, Release };
    // In the background only screen controls take presses; the release of a press that began
    // on a world object waits for the game to run again.
    enum class Reach { Everything, ScreenOnly };

    void Queue(Kind kind, const glm::vec2& screen);
    const glm::vec2& position() const { return position_; }
    bool pressed() const { return pressed_; }

    bool IsOverScreenControl(const ObjectHost& tree) const;
    Graphic* TopmostGraphic(const ObjectHost& tree, const glm::vec2& screen) const;
    HitArea* TopmostHitArea(const ObjectHost& tree, const glm::vec2& screen) const;

    void Dispatch(const ObjectHost& tree, Reach reach = Reach::Everything);

  private:
    struct PointerEvent {
        Kind kind;
        glm::vec2 screen;
    };

    void Press(const ObjectHost& tree, const glm::vec2& screen, Reach reach);
    void Release(const ObjectHost& tree, const glm::vec2& screen, Reach reach);
    static void ReleaseObject(GameObject& object);

    std::vector<PointerEvent> queue_;
    mutable ScreenHitIndex screenIndex_;
    glm::vec2 position_{0.0f, 0.0f};
    bool pressed_ = false;
    Ref<Button> pressedButton_;
    Ref<GameObject> pressedObject_;
    Ref<GameObject> heldRelease_; // released in the background, told when the game runs
};

} // namespace Engine
