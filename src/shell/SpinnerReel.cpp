/*
 * Follows the animator each frame: its clip time sets both the wheel's angle and the cat on the
 * reel.
 */
#include "shell/SpinnerReel.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "config/GameConfig.h"
#include "state/GameData.h"

void SpinnerReel::Update() {
    const bool playing = animator && animator->isPlaying();
    // Showing, hiding and straightening the wheel happen only when playing changes.
    if (playing != showing_) {
        showing_ = playing;
        reel->gameObject().SetActive(playing);
        if (!playing) wheel->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (!playing) return;
    const float t = animator->clipTime();
    const float left = 1.0f - std::min(t / clipLength, 1.0f);
    // Halfway through, left is 0.5 and eased 0.75: three of four turns are done.
    const float eased = 1.0f - left * left; // slows down towards the end
    wheel->SetLocalRotation(
        glm::angleAxis(-eased * turns * glm::two_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
    const auto& cats = GameConfig::instance()->catData.cats;
    const size_t reached = std::min(
        cats.size(), static_cast<size_t>(std::max(GameData::instance().unlockedCat, 1)) + 1);
    const size_t kind = static_cast<size_t>(t * flicksPerSecond) % reached;
    // The empty sprite covers the first frame, when kind may equal the initial 0.
    if (kind != shownKind_ || reel->sprite.empty()) {
        shownKind_ = kind;
        reel->sprite = cats[kind].render;
    }
}
