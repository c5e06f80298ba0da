#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine {

// A small animation controller: boolean parameters, triggers, and clips of a set length
// that raise their end event. What a parameter looks like on screen is wired by whoever
// builds the object, through onBoolChanged.
class Animator : public Component {
  public:
    struct Clip {
        std::string name;
        float duration = 0;
        Event<void()> onEnd;
    };

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Plays the clip of that name, if there is one.
    void SetTrigger(std::string_view name);
    Clip& AddClip(std::string name, float duration);
    const std::string& playing() const { return playing_; }
    // Whether the last clip started is still running, and for how long it has run.
    bool isPlaying() const { return !ended_; }
    float clipTime() const { return clipTime_; }

    Event<void(std::string_view, bool)> onBoolChanged;

    void Update() override;

  private:
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<Clip> clips_;
    std::string playing_;
    float clipTime_ = 0;
    bool ended_ = true;
};

} // namespace Engine
