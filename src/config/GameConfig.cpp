/*
 * Looks up a space's picture in the loaded configuration, and builds and prints board layouts.
 */
#include "config/GameConfig.h"

#include <cstdio>

#include "foundation/String.h"

const std::string& GameConfig::MapObject::Render() const {
    // The configuration must be loaded, and spaceId must be a valid index into spaceRenders.
    return GameConfig::instance()->renderData.spaceRenders[static_cast<size_t>(spaceId)].normal;
}

// Leaves spaceScale and both coin-moving values at 0.
GameConfig::Filter::Filter(int32_t filter, int32_t x, int32_t y, glm::vec2 size)
    : filter(filter), x(static_cast<float>(x)), y(static_cast<float>(y)), size(size) {}

std::string GameConfig::Filter::ToString() const {
    char sizeText[64];
    std::snprintf(sizeText, sizeof sizeText, "(%.2f, %.2f)", size.x, size.y);
    return Wenlo::String::format("filter: {0}, cmd: {1}, cmo: {2},  x: {3}, size {4}", filter,
                                 coinMovingDistance, coinMovingOffset, x, std::string(sizeText));
}
