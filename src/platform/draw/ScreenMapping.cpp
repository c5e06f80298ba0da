/*
 * Converts points between window, output and reference coordinates. The constructor works out the
 * scale and the viewport once, and the conversions only read them. Window points pass through
 * output pixels on the way to or from the reference screen.
 */
#include "platform/draw/ScreenMapping.h"

#include <algorithm>

#include "platform/Camera.h"

namespace Engine {
namespace {

float SafeRatio(float a, float b) {
    return b > 0 ? a / b : 0.0f;
}

} // namespace

ScreenMapping::ScreenMapping(glm::vec2 window, glm::vec2 output, glm::vec2 reference)
    : window_(window), output_(output), reference_(reference),
      outputPerWindow_(SafeRatio(output.x, window.x), SafeRatio(output.y, window.y)) {
    // The smaller ratio lets both sides fit: a 100 by 200 reference in a 400 by 400 output has
    // ratios 4 and 2, so the scale is 2 and the viewport 200 by 400, starting at x 100.
    scale_ = std::max(0.0f,
                      std::min(SafeRatio(output.x, reference.x), SafeRatio(output.y, reference.y)));
    viewport_.width = reference.x * scale_;
    viewport_.height = reference.y * scale_;
    viewport_.x = (output.x - viewport_.width) * 0.5f;
    viewport_.y = (output.y - viewport_.height) * 0.5f;
}

glm::vec2 ScreenMapping::ReferenceToOutput(glm::vec2 reference) const {
    return {viewport_.x + reference.x * scale_,
            viewport_.y + (reference_.y - reference.y) * scale_};
}

glm::vec2 ScreenMapping::OutputToReference(glm::vec2 output) const {
    // Without a scale there is nothing to divide by, so each point maps to the middle of the
    // reference screen.
    if (scale_ <= 0) return reference_ * 0.5f;
    return {(output.x - viewport_.x) / scale_, reference_.y - (output.y - viewport_.y) / scale_};
}

glm::vec2 ScreenMapping::WindowToReference(glm::vec2 window) const {
    return OutputToReference(window * outputPerWindow_);
}

glm::vec2 ScreenMapping::ReferenceToWindow(glm::vec2 reference) const {
    glm::vec2 output = ReferenceToOutput(reference);
    return {SafeRatio(output.x, outputPerWindow_.x), SafeRatio(output.y, outputPerWindow_.y)};
}

glm::vec2 WorldToOutput(const Camera* camera, const glm::vec3& world,
                        const ScreenMapping& mapping) {
    glm::vec2 reference = camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
    return mapping.ReferenceToOutput(reference);
}

} // namespace Engine
