#pragma once

namespace Engine {

// Easing functions of the tweening library. OutQuad is the library's default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutCubic };

float Evaluate(Ease ease, float t);

} // namespace Engine
