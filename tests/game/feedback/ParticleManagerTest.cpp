/*
 * Spawns effects through a ParticleManager and checks where each copy appears, whether it is
 * reused and when it switches off. Unless multiple copies are asked for, a kind keeps one copy
 * that each request moves and plays again. A non-looping request also starts a timer of the
 * effect's duration plus kLinger. The timer acts on the newest copy of the kind at the moment it
 * fires, which need not be the copy it was started for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/feedback/ParticleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kDuration = 0.5f;

class ParticleManagerTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The system sits on a child, as effects are usually built.
        pl::Templates::registerBuilder("Effects/Test", [](pl::Transform* parent) -> pl::GameObject& {
            // The effect is built inactive and with playOnAwake off, so a copy emits nothing
            // merely by being created or switched on.
            pl::GameObject& effect = pl::GameObject::createInactive("Effect", parent);
            pl::ParticleSystem& system =
                pl::GameObject::create("Burst", &effect.transform()).addComponent<pl::ParticleSystem>();
            system.duration = kDuration;
            system.playOnAwake = false;
            return effect;
        });
        pl::GameObject& root = pl::GameObject::create("ParticleManager");
        // Off the origin, so that a copy left at the manager's place can be told from one moved to
        // zero.
        root.transform().setPosition({0, 5, 0});
        manager_ = &root.addComponent<ParticleManager>();
        // Both kinds share a template, so what keeps them apart is the manager's own bookkeeping.
        // HitBlood has no entry, which the last test relies on.
        manager_->particleData = {{ParticleType::HitDust, "Effects/Test", {}},
                                  {ParticleType::PunchHit, "Effects/Test", {}}};
    }
    pl::GameObject* spawn(ParticleType type, glm::vec3 at, bool loop = false, bool multiple = false) {
        return manager_->spawnParticles(type, at, glm::vec3(0), nullptr, loop, multiple);
    }
    // The system is on the child, so it is searched for below the copy; the copy must come from
    // the template registered in SetUp.
    static pl::ParticleSystem& systemOf(pl::GameObject* copy) {
        return *copy->getComponentInChildren<pl::ParticleSystem>(true);
    }
    ParticleManager* manager_ = nullptr;
};

TEST_F(ParticleManagerTest, OneCopyJumpsToEachHitPointAndPlaysAgain) {
    pl::GameObject* first = spawn(ParticleType::PunchHit, {1, 2, 3});
    ASSERT_TRUE(first);
    runFrames(3);
    pl::GameObject* second = spawn(ParticleType::PunchHit, {-4, 1, 0});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->transform().position(), glm::vec3(-4, 1, 0));
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(systemOf(second).isPlaying());
    const auto& burst = systemOf(second).particles();
    // No frame has run since the second spawn, so its particles still sit exactly at the new
    // point. A full burstCount of them shows that the effect emitted anew and was not just moved.
    EXPECT_EQ(std::count_if(burst.begin(), burst.end(),
                            [](const pl::Particle& p) { return p.position == glm::vec3(-4, 1, 0); }),
              systemOf(second).burstCount);
    EXPECT_EQ(manager_->transform().childCount(), 1);
}

TEST_F(ParticleManagerTest, AZeroPositionPlaysWhereTheEffectPlayedLast) {
    pl::GameObject* copy = spawn(ParticleType::HitDust, glm::vec3(0));
    EXPECT_EQ(copy->transform().position(), glm::vec3(0, 5, 0));  // the manager's own place
    spawn(ParticleType::HitDust, {2, 0, 2});
    // A zero vector is taken as no position given, so the copy stays at (2, 0, 2). A hit at the
    // exact world origin therefore cannot be asked for this way.
    spawn(ParticleType::HitDust, glm::vec3(0));
    EXPECT_EQ(copy->transform().position(), glm::vec3(2, 0, 2));
}

TEST_F(ParticleManagerTest, RotationParentAndLoopingAreApplied) {
    pl::GameObject& holder = pl::GameObject::create("Holder");
    holder.transform().setPosition({10, 0, 0});
    pl::GameObject* copy =
        manager_->spawnParticles(ParticleType::PunchHit, {10, 1, 0}, {0, 90, 0}, &holder.transform(), true, false);
    EXPECT_EQ(copy->transform().parent(), &holder.transform());
    EXPECT_NEAR(copy->transform().eulerAngles().y, 90, 1e-3);
    // The requested position is in world space even when a parent is given: (10, 1, 0) under a
    // holder at (10, 0, 0) becomes (0, 1, 0) locally.
    EXPECT_NEAR(glm::distance(copy->transform().localPosition(), glm::vec3(0, 1, 0)), 0, 1e-5);
    EXPECT_TRUE(systemOf(copy).looping);
    // One second past the moment when a non-looping copy would have switched off.
    runFor(kDuration + ParticleManager::kLinger + 1);
    EXPECT_TRUE(copy->activeSelf()) << "a looping effect stays on";
}

TEST_F(ParticleManagerTest, ANonLoopingEffectSwitchesOffTwoSecondsAfterItsDuration) {
    pl::GameObject* copy = spawn(ParticleType::PunchHit, {1, 0, 0});
    // The two waits straddle the end of the timer: first 0.1 s before it, then 0.12 s more, which
    // is 0.02 s after it.
    runFor(kDuration + ParticleManager::kLinger - 0.1f);
    EXPECT_TRUE(copy->activeSelf());
    runFor(0.12f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(spawn(ParticleType::PunchHit, {2, 0, 0}), copy) << "re-used after switching off";
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(ParticleManagerTest, AnEarlierTimerCutsALaterPlayShort) {
    pl::GameObject* copy = spawn(ParticleType::PunchHit, {1, 0, 0});
    runFor(2.f);
    spawn(ParticleType::PunchHit, {2, 0, 0});
    // Ends 0.04 s after the first spawn's timer is due. A replay neither cancels nor extends that
    // timer, so the second play loses about 2 s of its time.
    runFor(kDuration + ParticleManager::kLinger - 2.f + 0.04f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(ParticleManagerTest, SpawningMultipleMakesNewCopiesAndTheTimerActsOnTheNewest) {
    pl::GameObject* a = spawn(ParticleType::PunchHit, {1, 0, 0}, false, true);
    runFor(1.f);
    pl::GameObject* b = spawn(ParticleType::PunchHit, {2, 0, 0}, false, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 0, 0)) << "the old copy stays as it was";
    EXPECT_EQ(manager_->transform().childCount(), 2);
    // The timer finds the kind's current copy, so b goes off about 1 s before its own time is up,
    // and a, which the kind no longer points to, stays on.
    runFor(kDuration + ParticleManager::kLinger - 1.f + 0.04f);  // a's timer
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(ParticleManagerTest, AKindWithoutEntryReturnsNoneAndStopParticleHidesTheKind) {
    // Nothing is built for a kind missing from the table, so callers have to expect null.
    EXPECT_EQ(spawn(ParticleType::HitBlood, {1, 1, 1}), nullptr);
    EXPECT_EQ(manager_->transform().childCount(), 0);
    // Both effects loop, so no timer can hide them and the difference below is the work of
    // StopParticle.
    pl::GameObject* dust = spawn(ParticleType::HitDust, {1, 0, 0}, true);
    pl::GameObject* hit = spawn(ParticleType::PunchHit, {1, 0, 0}, true);
    manager_->StopParticle(ParticleType::HitDust);
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_TRUE(hit->activeSelf());
}

}  // namespace
