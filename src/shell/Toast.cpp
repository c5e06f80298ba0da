#include "shell/Toast.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

void Toast::Show(std::string_view text) {
    if (!message) return;
    message->SetText(text);
    message->transform().parent()->gameObject().SetActive(true);
    left_ = kShowTime;
    Update();
}

bool Toast::showing() const {
    return message && message->gameObject().activeInHierarchy();
}

void Toast::Update() {
    if (!showing()) return;
    left_ -= Engine::Time::deltaTime();
    float alpha = std::clamp(left_ / kFadeTime, 0.0f, 1.0f);
    message->color.a = alpha;
    if (left_ <= 0) message->transform().parent()->gameObject().SetActive(false);
}
