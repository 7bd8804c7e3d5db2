/*
 * Checks what one punch brings about depending on what it meets: a living character, a dead one,
 * empty sky, the ground or the last character left. Each test builds a level from a JSON fragment
 * with play, strikes through punch or simulated pointer input, then reads the result from shared
 * state: the log, the vibration history, the particle manager and the level's ragdollHandler list.
 * The log is cleared, or the history size noted, before the punch so that earlier events are not
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "game/feedback/ParticleManager.h"
#include "platform/core/Log.h"
#include "platform/services/Vibrator.h"

namespace {

using pltest::CharacterFixture;

class HitResolutionTest : public CharacterFixture {
protected:
    /// The sound requests of the log, in order.
    static std::vector<std::string> soundRequests() {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // Lines that merely mention PlayOnShot further on are left out.
        std::vector<std::string> out;
        for (const auto& l : pl::Log::recent())
            if (l.rfind("PlayOnShot ", 0) == 0) out.push_back(l);
        return out;
    }
    // Adds 1 for each one-shot record of exactly this length. It reads the whole history, so an
    // expected count of 1 also means that no earlier pulse had the same length.
    static int vibrations(int64_t ms) {
        int n = 0;
        for (const auto& v : pl::Vibrator::history())
            n += v.kind == pl::VibrationRecord::Kind::OneShot && v.milliseconds == ms;
        return n;
    }
    // Returns null both when no entry has this type and when the first matching entry has an empty
    // holder. Tests must check for null before they dereference the result.
    static pl::GameObject* effect(ParticleType type) {
        for (auto& entry : ParticleManager::Instance->particleData)
            if (entry.Type == type) return entry.particleHolder.get();
        return nullptr;
    }
};

TEST_F(HitResolutionTest, PunchingALivingCharacterSoundsShakesVibratesAndSparksAtTheHitPoint) {
    play(at(-1, 2.5f) + "," + at(1, 2.5f));
    rememberCharacters();
    pl::Log::clearRecent();
    const size_t vibratedBefore = pl::Vibrator::history().size();
    punch(chest(character(0)));

    EXPECT_TRUE(character(0).damaged);
    EXPECT_FALSE(character(1).damaged);
    // The arm's throw, then the knock-down.
    EXPECT_EQ(soundRequests(), (std::vector<std::string>{"PlayOnShot GroundHit 0.3", "PlayOnShot Punch 0.5", "PlayOnShot Hit 1"}));
    // Must be an ASSERT: the next two lines dereference the effect.
    ASSERT_NE(effect(ParticleType::PunchHit), nullptr);
    EXPECT_TRUE(effect(ParticleType::PunchHit)->activeSelf());
    EXPECT_LT(glm::distance(effect(ParticleType::PunchHit)->transform().position(), gm().hitAble->hitPos), 1e-4f);
    EXPECT_EQ(pl::Vibrator::history().size() - vibratedBefore, 1u);
    EXPECT_EQ(vibrations(50), 1);
    // The knocked-down character has left the list. That is why tests call rememberCharacters
    // first and reach characters by their original index.
    EXPECT_EQ(level().ragdollHandler.size(), 1u);
    EXPECT_FALSE(gm().hitAble->isAllDead);
}

TEST_F(HitResolutionTest, AHeadShotOnADeadCharacterFreesTheHeadAndPushesWithoutAnyHitFeedback) {
    play(at(-1, 2.5f) + "," + at(1, 2.5f));
    rememberCharacters();
    RagdollHandler& c = character(0);
    // Kills the character without a punch. The log is cleared only afterwards, so the hit sound of
    // this death stays out of the comparison below.
    c.AfterUpButton();
    level().CheckForAllDead(&c);
    runFor(0.05f);
    pl::Log::clearRecent();
    const size_t vibratedBefore = pl::Vibrator::history().size();
    // The knock-down leaves the head held. Without this precondition the later check could not
    // show that the head shot freed it.
    ASSERT_TRUE(c.headRb->isKinematic());

    punch(head(c));
    EXPECT_TRUE(gm().hitAble->headShot);
    EXPECT_FALSE(c.headRb->isKinematic());
    EXPECT_TRUE(c.HeadCollider->enabled());
    EXPECT_EQ(soundRequests(), (std::vector<std::string>{"PlayOnShot GroundHit 0.3", "PlayOnShot Punch 0.5"}));
    EXPECT_EQ(effect(ParticleType::PunchHit), nullptr);
    EXPECT_EQ(pl::Vibrator::history().size(), vibratedBefore);
    EXPECT_FALSE(character(1).damaged);
}

TEST_F(HitResolutionTest, AReleaseOverNothingStillPunchesTheCharacterLastAimedAtAndTheArmReturns) {
    play(at(-1, 2.5f) + "," + at(1, 2.5f));
    rememberCharacters();
    const glm::vec2 body(gm().mainCamera->worldToScreenPoint(chest(character(0))));
    const glm::vec2 sky(gm().mainCamera->worldToScreenPoint({0, 40, 30}));
    // Two frames on the body pick the target, then two on the sky make the cast miss while the
    // pointer is still down.
    for (const glm::vec2 at : {body, body, sky, sky}) {
        pl::Input::simulatePointer(true, at);
        runFrames(1);
    }
    ASSERT_FALSE(gm().hitAble->hit.collider);  // the last cast met nothing
    pl::Input::simulatePointer(false, sky);
    runFrames(4);
    EXPECT_TRUE(character(0).damaged);
    EXPECT_FALSE(character(1).damaged);
    runFor(1);
    EXPECT_LT(glm::distance(gm().punchHandler->arm->localScale(), gm().punchHandler->startingScale), 1e-5f);
}

TEST_F(HitResolutionTest, ThePunchOnTheLastCharacterCompletesTheLevelOnTheNextFrame) {
    play(at(0, 2.5f));
    // Read before the punch, because completing the level raises the number.
    const int before = GameData::LevelNo();
    punch(chest(*level().ragdollHandler.front()));
    EXPECT_TRUE(level().ragdollHandler.empty());
    runFor(winSeconds() + 0.5f);
    EXPECT_EQ(GameData::LevelNo(), before + 1);
}

TEST_F(HitResolutionTest, TheGroundRaisesDustAndNothingElse) {
    play(at(0, 2.5f));
    pl::Log::clearRecent();
    // A point at height 0, well to the side of and behind the only character, so the punch lands
    // on the ground.
    punch({1.5f, 0, 6});
    EXPECT_NE(effect(ParticleType::HitDust), nullptr);
    EXPECT_EQ(effect(ParticleType::PunchHit), nullptr);
    EXPECT_EQ(soundRequests(), (std::vector<std::string>{"PlayOnShot GroundHit 0.3", "PlayOnShot Punch 0.5"}));
    EXPECT_FALSE(level().ragdollHandler.front()->damaged);
}

TEST_F(HitResolutionTest, OnAQueueLevelTheNextCharacterWalksToTheFirstSpotInHalfASecond) {
    play(at(0, 2.5f) + "," + at(1.5f, 4) + "," + at(3, 5),
         R"("level": {"hitNextPlayer": true}, "queueSpots": [[0, 0, 2.5], [0.2, 0, 2.7], [0.4, 0, 2.9]],)");
    rememberCharacters();
    punch(chest(character(0)));
    RagdollHandler& next = character(1);
    ASSERT_EQ(level().ragdollHandler.front().get(), &next);
    const glm::vec3 spot = level().PlayerPositioning.front()->position();
    const float start = glm::distance(next.transform().position(), spot);
    EXPECT_GT(start, 0.5f);
    // Sampled just past the middle of the half-second walk: the character must be nearer but not
    // there yet. After 0.56 s in total it must stand on the spot, which tells a walk from a jump.
    runFor(0.26f);
    const float half = glm::distance(next.transform().position(), spot);
    EXPECT_LT(half, start);
    EXPECT_GT(half, 0.01f);
    runFor(0.3f);
    EXPECT_LT(glm::distance(next.transform().position(), spot), 1e-3f);
}

}  // namespace
