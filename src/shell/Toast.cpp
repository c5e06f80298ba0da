/*
 * Show fits the strip to its text, switches it on and starts the countdown; Update fades the text
 * and switches the strip off at zero. A new message simply replaces the current one and restarts
 * the time.
 */
#include "shell/Toast.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/TextMeasure.h"
#include "platform/Time.h"

void Toast::Show(std::string_view text) {
    if (!message) return;
    message->SetText(text);
    Engine::Transform& strip = *message->transform().parent();
    Engine::RectTransform* stripRect = strip.rectTransform();
    Engine::RectTransform* textRect = message->transform().rectTransform();
    if (stripRect && textRect) {
        // What the strip has in height beyond its text is kept as a margin around the measured
        // lines.
        const float inset = stripRect->size().y - textRect->size().y;
        const glm::vec2 lines =
            Engine::MeasureText(Engine::TextMeasure::Current(), text, message->fontSize,
                                message->bold, textRect->size().x, message->breakWords);
        const float height = std::max(leastHeight, lines.y + 2.0f * message->outline + inset);
        stripRect->Resize({stripRect->sizeDelta().x, height});
    }
    strip.gameObject().SetActive(true);
    left_ = kShowTime;
    Update();
}

bool Toast::showing() const {
    return message && message->gameObject().activeInHierarchy();
}

void Toast::Update() {
    if (!showing()) return;
    left_ -= Engine::Time::deltaTime();
    // Fully opaque until 0.4 seconds are left; at 0.2 alpha is 0.5.
    float alpha = std::clamp(left_ / kFadeTime, 0.0f, 1.0f);
    message->color.a = alpha;
    if (left_ <= 0) message->transform().parent()->gameObject().SetActive(false);
}
