#include "platform/Random.h"
#include "platform/Statics.h"

#include <random>

namespace Engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}
} // namespace

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Own mapping instead of a distribution, so sequences do not depend on the library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t draw = (static_cast<uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(draw));
}

float Random::Range(float min, float max) {
    float unit = static_cast<float>(Generator()() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

ENGINE_ON_RESET(ReseedRandom) {
    Generator().seed(5489u);
}

} // namespace Engine
