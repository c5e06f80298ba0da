/*
 * Projects sprites and particles through the main camera and paints them as quads. Draw walks the
 * list in its given order; both kinds get their corners from WorldQuad and end in DrawPicture,
 * which skips what cannot be seen and picks the texture. No particle state is kept: each position
 * is worked out anew from the system's age and the particle's index.
 */
#include "platform/sdl/WorldPass.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace Engine::Sdl {
namespace {

constexpr float kTurn = 6.28318530718f;
// How far particles fly, in particle sizes, by the end of their life.
constexpr float kParticleReach = 4.0f;

// A fixed 0..1 value per particle, so each flies its own way every frame.
float Jitter(uint32_t index) {
    // The + 1 keeps index 0 from hashing to 0. The product wraps around, as unsigned arithmetic
    // may, and the low 16 bits are scaled to 0..1, both ends included.
    uint32_t h = (index + 1u) * 2654435761u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

Quad WorldQuad(const Camera& camera, const glm::vec3& centre, const glm::quat& rotation,
               glm::vec2 halfSize, const ScreenMapping& mapping) {
    // Each corner is turned in the world and then projected by itself. The order runs from lower
    // left by upper left and upper right to lower right, in the picture's own axes.
    auto corner = [&](float x, float y) {
        return WorldToOutput(
            &camera, centre + rotation * glm::vec3(x * halfSize.x, y * halfSize.y, 0), mapping);
    };
    return {{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}};
}

} // namespace

void WorldPass::Draw(const DrawList& list, const ScreenMapping& mapping) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    for (const SpriteRenderer* sprite : list.sprites)
        DrawSprite(*sprite, *camera, mapping);
    for (const ParticleSystem* system : list.particles)
        DrawParticles(*system, *camera, mapping);
}

void WorldPass::DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                           const ScreenMapping& mapping) {
    const Transform& t = sprite.transform();
    glm::vec3 scale = t.lossyScale();
    // A negative scale keeps its sign here, so the corners swap sides.
    glm::vec2 half = sprite.size * 0.5f * glm::vec2(scale.x, scale.y);
    DrawPicture(sprite.sprite, WorldQuad(camera, t.position(), t.rotation(), half, mapping),
                sprite.color, mapping);
}

void WorldPass::DrawParticles(const ParticleSystem& system, const Camera& camera,
                              const ScreenMapping& mapping) {
    // Both are divided by below.
    if (system.lifetime <= 0 || system.count <= 0) return;
    const Transform& t = system.transform();
    // All particles of a system share one progress, which starts over after each lifetime: age 5
    // with lifetime 2 gives 1 / 2 = 0.5.
    float progress = std::fmod(system.age(), system.lifetime) / system.lifetime;
    float size = system.size * std::abs(t.lossyScale().x);
    Color color = system.color;
    color.a *= 1.0f - progress;
    glm::vec3 centre = t.position();
    glm::quat upright{1.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < system.count; ++i) {
        auto index = static_cast<uint32_t>(i);
        // Each particle has its own slice of the circle and is shifted by up to half of it: of 8,
        // particle 2 flies between 90 and 112.5 degrees.
        float angle = kTurn * (static_cast<float>(i) + 0.5f * Jitter(index)) /
                      static_cast<float>(system.count);
        // The shifted index gives a jitter separate from the angle's. With size 10 at progress
        // 0.5, the reach is 20 times 0.6 to 1, so 12 to 20.
        float reach = size * kParticleReach * progress * (0.6f + 0.4f * Jitter(index + 1000u));
        glm::vec3 at = centre + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * reach;
        DrawPicture(system.sprite, WorldQuad(camera, at, upright, glm::vec2(size * 0.5f), mapping),
                    color, mapping);
    }
}

void WorldPass::DrawPicture(const std::string& name, const Quad& quad, const Color& color,
                            const ScreenMapping& mapping) {
    // Checked before the texture is asked for, so pictures out of view are neither rasterised nor
    // kept fresh in the cache.
    if (color.a <= 0 || !Overlaps(quad, mapping.output())) return;
    if (name.empty()) {
        painter_.Whole(nullptr, quad, color);
        return;
    }
    TextureCache::Picture picture = textures_.Get(name, QuadSize(quad));
    // The placeholder replaces the tint but takes its alpha, so a missing picture fades like the
    // real one.
    painter_.Whole(picture.texture, quad,
                   picture.missing ? TextureCache::kPlaceholder * glm::vec4(1, 1, 1, color.a)
                                   : color);
}

} // namespace Engine::Sdl
