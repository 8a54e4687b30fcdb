/*
 * Steps a particle system through simulated frames and checks how many particles are alive and
 * whether it still plays. The fixture sets small round numbers so that the counts can be worked
 * out by hand, and some tests change a field before calling play().
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/ParticleSystem.h"

namespace {

class ParticleSystemTest : public HeadlessFixture {
protected:
    ParticleSystemTest() {
        fx.maxParticles = 30;
        // A step lasts 1/60 s, so this rate adds one particle per step: a burst of 5 plus 10 steps
        // gives 15.
        fx.rateOverTime = 60;
        fx.burstCount = 5;
        fx.startLifetime = 0.5f;
        fx.duration = 1;
    }
    rt::ParticleSystem& fx = scene().createObject("Attack").addComponent<rt::ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayReleasesTheBurstThenEmitsOverTime) {
    fx.play();
    EXPECT_EQ(fx.particleCount(), 5);
    backend.step(10);
    EXPECT_EQ(fx.particleCount(), 15);
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, ThePoolCapsTheParticlesAndTheyDieOfAge) {
    fx.rateOverTime = 1000;
    fx.play();
    backend.step(5);
    EXPECT_EQ(fx.particleCount(), 30);
    fx.stop();
    backend.runFor(0.6);
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, EmissionOffReleasesNothingNew) {
    fx.emissionEnabled = false;
    fx.play();
    backend.step(10);
    EXPECT_EQ(fx.particleCount(), 0);
    fx.emissionEnabled = true;
    backend.step(10);
    EXPECT_EQ(fx.particleCount(), 10);
}

TEST_F(ParticleSystemTest, EmissionEndsAfterTheDurationUnlessLooping) {
    fx.play();
    // Playing ends with emission, not with the last particle: one born at 1 s would live until 1.5
    // s.
    backend.runFor(1.1);
    EXPECT_FALSE(fx.isPlaying());
    fx.looping = true;
    fx.play();
    backend.runFor(3);
    EXPECT_TRUE(fx.isPlaying());
}

}  // namespace
