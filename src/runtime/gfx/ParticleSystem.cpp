/*
 * Simulates particles in a fixed pool whose slots are reused through an alive flag. play() sizes
 * the pool and restarts the random sequence; each update() then moves the living particles before
 * emitting new ones, and draw() derives size and colour from age alone.
 */
#include "runtime/gfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

void ParticleSystem::play() {
    // Only a changed maxParticles rebuilds the pool, dropping live particles; otherwise those of
    // an earlier play fly on. A negative maximum gives an empty pool.
    if (pool_.size() != static_cast<size_t>(std::max(0, maxParticles))) {
        pool_.assign(static_cast<size_t>(std::max(0, maxParticles)), Particle{});
    }
    // Xorshift never leaves zero, so a zero seed is replaced.
    rng_ = seed ? seed : 1;
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    if (emissionEnabled) emit(burstCount);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() {
    for (auto& p : pool_) p.alive = false;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

float ParticleSystem::random01() {
    // xorshift32: cheap and the same sequence for the same seed.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0x1000000);
}

// Fills free slots in pool order; when none are left, the rest of n is dropped.
void ParticleSystem::emit(int n) {
    Vec3 origin = transform().position();
    for (auto& p : pool_) {
        if (n <= 0) return;
        if (p.alive) continue;
        float angle = random01() * 2 * std::numbers::pi_v<float>;
        // Varies the speed from 0.5 up to 1.5 times startSpeed.
        float speed = startSpeed * (0.5f + random01());
        p = {origin, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0, startLifetime, true};
        --n;
    }
}

void ParticleSystem::update() {
    float dt = static_cast<float>(Time::deltaTime());
    for (auto& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.lifetime) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Checked after the movement, so living particles finish their flight once emission has ended.
    if (!playing_) return;
    playTime_ += dt;
    if (!looping && playTime_ > duration) {
        playing_ = false;
        return;
    }
    if (!emissionEnabled) return;
    // The debt carries fractions between frames: at 20 per second and 0.016 s, each frame adds
    // 0.32, so the fourth reaches 1.28, emits one and keeps 0.28.
    emitDebt_ += rateOverTime * dt;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= whole;
    emit(whole);
}

void ParticleSystem::draw(Renderer& renderer, const Camera& camera) {
    if (!sprite && !square_) {
        // One white pixel, made on the first draw that needs it, takes on the tint unchanged.
        const std::uint32_t white = 0xffffffff;
        square_ = Texture::fromPixels(1, 1, &white);
    }
    Texture& texture = sprite ? *sprite.texture : *square_;
    Rect source = sprite ? sprite.rect : Rect{0, 0, 1, 1};
    float ppu = camera.pixelsPerUnit();
    for (const auto& p : pool_) {
        if (!p.alive) continue;
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // World size to half a side in pixels: 0.3 units at 100 pixels per unit gives 15.
        float half = (startSize + (endSize - startSize) * t) * ppu / 2;
        Vec3 c = camera.worldToScreenPoint(p.position);
        Vec2 corners[4] = {{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
        renderer.drawQuad(texture, source, corners, Color::lerp(startColor, endColor, t));
    }
}

}  // namespace rt
