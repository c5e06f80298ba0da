/*
 * Maps progress t to eased progress with one formula per curve; t is not clamped.
 */
#include "platform/Ease.h"

namespace Engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    // Overshoots before settling at 1: t 0.5 gives about 1 - 0.338 + 0.425 = 1.088.
    case Ease::OutBack: {
        const float c1 = 1.70158f, c3 = c1 + 1.0f;
        float u = t - 1.0f;
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

} // namespace Engine
