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

void FloatingCoin::End(uint32_t showing) {
    if (showing != showing_ || !gameObject().activeSelf()) return;
    StopAllCoroutines();
    gameObject().SetActive(false);
}

uint32_t FloatingCoin::Show(const glm::vec3& position, std::string_view value) {
    transform().SetParent(&CoinHandler::instance->transform(), true);
    GameConfig::Filter layout = BoardMap::current()->Layout();
    displayer->SetText(value);
    rectTransform().transform().SetPosition(position +
                                            glm::vec3(0.0f, kAboveSpace * layout.size.y, 0.0f));
    transform().localScale = {layout.size.x, layout.size.y, 0.0f};
    glm::vec3 target = rectTransform().transform().localPosition +
                       glm::vec3(0.0f, layout.coinMovingDistance, 0.0f);
    StartCoroutine(Rise(target));
    return ++showing_;
}

Engine::Coroutine FloatingCoin::Rise(glm::vec3 target) {
    render->color = Engine::Colors::white;
    displayer->color = Engine::Colors::white;
    float t = 0;
    glm::vec3 start = rectTransform().transform().localPosition;
    const float duration = GameConfig::instance()->valueConfig.coinMovingDuration;
    while (true) {
        if (t >= 1.0f) {
            gameObject().SetActive(false); // back to the pool
            co_return;
        }
        t = t + Engine::Time::deltaTime() / duration;
        rectTransform().transform().localPosition =
            start + (target - start) * std::clamp(t, 0.0f, 1.0f);
        if (t > 0.75f) {
            float amount = std::clamp((t - 0.75f) * 2.5f, 0.0f, 1.0f);
            Engine::Color faded =
                Engine::Lerp(Engine::Colors::white, Engine::Colors::clear, amount);
            render->color = faded;
            displayer->color = faded;
        }
        co_await Engine::WaitForEndOfFrame{};
    }
}
