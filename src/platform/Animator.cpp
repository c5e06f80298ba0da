/*
 * Keeps named bools and runs one clip at a time: SetTrigger starts it from zero, Update adds the
 * frame's time, and reaching the duration raises onEnd once.
 */
#include "platform/Animator.h"

#include "platform/Time.h"

namespace Engine {

void Animator::SetBool(std::string_view name, bool value) {
    bool found = false;
    for (auto& [key, stored] : bools_)
        if (key == name) {
            stored = value;
            found = true;
        }
    if (!found) bools_.emplace_back(std::string(name), value);
    // Raised even when the value is unchanged, and after storing, so a listener calling GetBool
    // sees the new value.
    onBoolChanged.Invoke(name, value);
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& [key, stored] : bools_)
        if (key == name) return stored;
    return false;
}

Animator::Clip& Animator::AddClip(std::string name, float duration) {
    clips_.push_back({std::move(name), duration, {}});
    // The reference holds only until the next AddClip, which may move the clips.
    return clips_.back();
}

void Animator::SetTrigger(std::string_view name) {
    for (const Clip& clip : clips_)
        if (clip.name == name) {
            playing_ = clip.name;
            clipTime_ = 0;
            ended_ = false;
            return;
        }
}

void Animator::Update() {
    if (ended_) return;
    clipTime_ += Time::deltaTime();
    for (Clip& clip : clips_) {
        if (clip.name != playing_ || clipTime_ < clip.duration) continue;
        // Set before onEnd, so a listener's SetTrigger can start the next clip without being
        // undone.
        ended_ = true;
        clip.onEnd.Invoke();
        return;
    }
}

} // namespace Engine
