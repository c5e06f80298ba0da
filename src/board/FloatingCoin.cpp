/*
 * Shows a paid amount rising and fading above a space, with one coroutine stepping all such texts.
 * Show places the text, takes the first step itself and lists it with RisingCoins, whose loop
 * steps it at the end of each frame and runs only while some text still rises. A text leaves the
 * list at the first step that finds it finished or stopped.
 */
#include "board/FloatingCoin.h"

#include <algorithm>

#include "board/BoardMap.h"
#include "board/CoinHandler.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// Where a coin text starts, above the space's position at the board's full scale: over the
// cat's head rather than its face, centred on its own space.
constexpr float kAboveSpace = 1.2f;
} // namespace

Engine::RectTransform& FloatingCoin::rectTransform() {
    if (!_rectTransform)
        _rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    return *_rectTransform;
}

// The text is pooled, so a space may hold the number of an older showing. If it kept 5 and the
// text now shows 6, End(5) does nothing.
void FloatingCoin::End(uint32_t showing) {
    if (showing != showing_ || !gameObject().activeSelf()) return;
    gameObject().SetActive(false);
}

uint32_t FloatingCoin::Show(const glm::vec3& position, std::string_view value) {
    // Comes first because the local start and target below are measured in the coin layer.
    transform().SetParent(&CoinHandler::instance->transform(), true);
    GameConfig::Filter layout = BoardMap::current()->Layout();
    displayer->SetText(value);
    // The offset shrinks with the board: at a vertical size of 0.5 the text starts 0.6 above the
    // space.
    rectTransform().transform().SetPosition(position +
                                            glm::vec3(0.0f, kAboveSpace * layout.size.y, 0.0f));
    transform().SetLocalScale({layout.size.x, layout.size.y, 0.0f});
    target_ = rectTransform().transform().localPosition() +
              glm::vec3(0.0f, layout.coinMovingDistance, 0.0f);
    render->color = Engine::Colors::white;
    displayer->color = Engine::Colors::white;
    t_ = 0;
    start_ = rectTransform().transform().localPosition();
    duration_ = GameConfig::instance()->valueConfig.coinMovingDuration;
    rising_ = true;
    StepRise();
    if (RisingCoins* layer = RisingCoins::instance.get()) layer->Add(*this);
    return ++showing_;
}

bool FloatingCoin::StepRise() {
    if (!rising_) return false;
    // Tested before moving, so the step that reaches the end stays visible for a frame and the
    // next one hides the text.
    if (t_ >= 1.0f) {
        gameObject().SetActive(false); // back to the pool
        return false;
    }
    t_ = t_ + Engine::Time::deltaTime() / duration_;
    transform().SetLocalPosition(start_ + (target_ - start_) * std::clamp(t_, 0.0f, 1.0f));
    if (t_ > 0.75f) {
        // Fading starts at three quarters of the rise; at t = 0.95 the amount is 0.2 * 2.5 = 0.5,
        // halfway to clear.
        float amount = std::clamp((t_ - 0.75f) * 2.5f, 0.0f, 1.0f);
        Engine::Color faded = Engine::Lerp(Engine::Colors::white, Engine::Colors::clear, amount);
        render->color = faded;
        displayer->color = faded;
    }
    return true;
}

void RisingCoins::Add(FloatingCoin& coin) {
    // A text stopped and shown again before the next StepAll is still in the list; adding it twice
    // would move it at double speed.
    if (!coin.listed_) {
        coin.listed_ = true;
        rising_.emplace_back(coin);
    }
    if (running_) return;
    running_ = true;
    StartCoroutine(Rise());
}

Engine::Coroutine RisingCoins::Rise() {
    // Waits before stepping, since Show has already taken this frame's step.
    do
        co_await Engine::WaitForEndOfFrame{};
    while (StepAll());
    running_ = false;
}

bool RisingCoins::StepAll() {
    // Closes the gaps in place and keeps the order: with A rising, B ended and C rising, C moves
    // to index 1 and the list shrinks to 2.
    size_t kept = 0;
    for (size_t i = 0; i < rising_.size(); ++i) {
        FloatingCoin* coin = rising_[i].get();
        if (!coin) continue;
        if (!coin->StepRise()) {
            coin->listed_ = false;
            continue;
        }
        if (kept != i) rising_[kept] = std::move(rising_[i]);
        ++kept;
    }
    rising_.resize(kept);
    return kept > 0;
}
