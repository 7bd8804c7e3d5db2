// Particle bursts, lifetimes and the playing state, simulated headless on game time.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

// Plays a particle system over frames of 0.02 s and reads back its particle list and playing
// state. The shared effect has bursts of 15, a cycle of 0.5 s and a fixed lifetime of 0.4 s, so
// the expected counts follow from the number of frames run. An explicit play emits at once, while
// the automatic one waits for a frame.
class Particles : public pltest::EngineFixture {
protected:
    pl::ParticleSystem& make(bool playOnAwake = false) {
        auto& ps = pl::GameObject::create("Effect").addComponent<pl::ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.burstCount = 15;
        ps.duration = 0.5f;
        ps.lifetime = 0.4f;
        // Without spread the whole burst dies together, so the list can be expected to be full or
        // empty.
        ps.lifetimeSpread = 0;
        return ps;
    }
};

TEST_F(Particles, OneShotBurstsDiesAndStopsPlaying) {
    auto& ps = make();
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particles().size(), 15u);
    runFrames(10);  // 0.2 s
    EXPECT_EQ(ps.particles().size(), 15u);
    runFrames(11);  // past the 0.4 s lifetime, still inside the 0.5 s cycle
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_TRUE(ps.isPlaying()) << "the cycle has not ended";
    // This makes 26 frames or 0.52 s, just past the end of the cycle.
    runFrames(5);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Particles, LoopingBurstsEveryCycleUntilStopped) {
    auto& ps = make();
    ps.looping = true;
    // Longer than the cycle, so the first burst is still alive when the second adds its 15.
    ps.lifetime = 2;
    ps.play();
    runFrames(26);  // 0.52 s: the second cycle's burst
    EXPECT_EQ(ps.particles().size(), 30u);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive()) << "live particles fly on";
    runFrames(50);
    EXPECT_EQ(ps.particles().size(), 30u) << "no new bursts once stopped";
    // 136 frames in all, or 2.72 s. The second burst came at about 0.5 s and lives 2 s, so it is
    // gone by then.
    runFrames(60);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Particles, FlyOutInTheConeAndFallWithGravity) {
    auto& ps = make();
    ps.spread = 20;
    ps.startSpeed = 5;
    ps.speedSpread = 0;
    ps.gravityModifier = 1;
    ps.transform().setPosition({0, 1, 0});
    ps.play();
    for (const pl::Particle& p : ps.particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 5.f, 1e-4f);
        // The y part over the speed is the cosine of the angle to up; within 20 degrees it is at
        // least about 0.94.
        EXPECT_GE(p.velocity.y / 5.f, std::cos(glm::radians(20.f)) - 1e-4f) << "inside the cone around up";
    }
    const float vy = ps.particles()[0].velocity.y;
    runFrames(5);
    // Five frames are 0.1 s, in which full gravity takes 0.981 off the upward speed.
    EXPECT_NEAR(ps.particles()[0].velocity.y, vy - 9.81f * 0.1f, 1e-3f);
    EXPECT_LT(ps.colorOf(ps.particles()[0]).a, 1.f) << "fades over its life";
}

TEST_F(Particles, PlayOnAwakeUsesSettingsMadeAfterCreationAndDeactivationClears) {
    auto& ps = make(true);
    // The automatic start is still pending here, so its burst uses this count and not the 15 set
    // in make.
    ps.burstCount = 7;
    EXPECT_TRUE(ps.isPlaying());
    runFrames(1);
    EXPECT_EQ(ps.particles().size(), 7u);
    ps.gameObject().setActive(false);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().setActive(true);
    ps.play();  // as a re-used effect is restarted at once
    EXPECT_EQ(ps.particles().size(), 7u);
    runFrames(1);
    EXPECT_EQ(ps.particles().size(), 7u) << "an explicit play replaces the pending one";
}

TEST_F(Particles, BurstsNeverExceedMaxParticles) {
    auto& ps = make();
    ps.maxParticles = 20;
    ps.lifetime = 5;
    ps.play();
    ps.play();
    // Two bursts of 15 ask for 30, so the second adds only the 5 that still fit.
    EXPECT_EQ(ps.particles().size(), 20u);
}

}  // namespace
