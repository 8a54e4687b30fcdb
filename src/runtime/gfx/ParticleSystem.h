#pragma once
// A particle effect: while playing and emitting it releases particles from its object's place at
// rateOverTime per second (and burstCount at once when it starts), each flying for startLifetime
// seconds in a random direction at startSpeed, pulled by gravity, shrinking from startSize to
// endSize and fading from startColor to endColor. Drawn with `sprite` (a square without one).
// The pool is sized once by maxParticles; a running effect allocates nothing.
#include <cstdint>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Vec3.h"
#include "runtime/gfx/Drawable.h"
#include "runtime/gfx/Sprite.h"

namespace rt {

class ParticleSystem : public Drawable {
public:
    Sprite sprite;
    int maxParticles = 64;
    double duration = 1;     // seconds of emission per play
    bool looping = false;
    float rateOverTime = 20;
    int burstCount = 0;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.3f;
    float endSize = 0.1f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    Vec3 gravity{0, -4, 0};
    bool emissionEnabled = true;
    std::uint32_t seed = 1;

    void play();
    // Ends emission; live particles fly on.
    void stop();
    void clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const;

    void update() override;
    void draw(Renderer& renderer, const Camera& camera) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        bool alive;
    };
    void emit(int n);
    float random01();

    std::vector<Particle> pool_;
    bool playing_ = false;
    double playTime_ = 0;
    double emitDebt_ = 0;
    std::uint32_t rng_ = 1;
    std::shared_ptr<Texture> square_;
};

}  // namespace rt
