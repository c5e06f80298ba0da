/*
 * Each enabling stamps the game time, and takesPresses compares the time elapsed since with
 * ignoresPressesOnShowFor.
 */
#include "platform/Button.h"

#include "platform/Time.h"

namespace Engine {

bool Button::takesPresses() const {
    return Time::timeAsDouble() - shownAt_ >= static_cast<double>(ignoresPressesOnShowFor);
}

void Button::OnEnable() {
    shownAt_ = Time::timeAsDouble();
}

} // namespace Engine
