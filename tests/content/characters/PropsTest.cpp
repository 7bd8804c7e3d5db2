/*
 * Checks how level props react to a punch and to a falling body: barrels, bombs, crates, balls,
 * rings and doors. Each test describes its props in a JSON fragment given to play, finds their
 * components under the level object and compares physics state, log lines and damage flags.
 * dropDeadPart stands in for a body thrown onto a prop: it kills a character and lets the physics
 * step make the contact, so runFor must follow before anything is checked. rememberCharacters has
 * to run after play and before any death, since the dead leave the level's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "CharacterFixture.h"
#include "game/characters/Barrel.h"
#include "game/characters/Bone.h"
#include "game/characters/BoxParentRef.h"
#include "game/characters/Boxes.h"
#include "game/characters/Door.h"
#include "game/characters/killPlayer.h"
#include "game/flow/LevelData.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"

namespace {

using pltest::CharacterFixture;

class PropsTest : public CharacterFixture {
protected:
    // Dereferences the first match without a null check, so the level must contain such a prop.
    // Tests with several props of one type collect them with getComponentsInChildren instead.
    template <class T>
    T& prop() {
        return *level().gameObject().getComponentInChildren<T>();
    }
    /// A dead character dropped onto a point, its chest a little above it.
    void dropDeadPart(RagdollHandler& dead, const glm::vec3& onto) {
        // Death comes first: it turns the held bones into free bodies that can fall.
        // CheckForAllDead then lets the level take note of it.
        dead.AfterUpButton();
        level().CheckForAllDead(&dead);
        pl::Rigidbody& part = *dead.allPartRb[2];
        // Offset that brings the chest part 0.6 above the target. With the part at (-1.5, 1.2,
        // 2.5) and a target of (-3, 0.9, 3) the shift is (-1.5, 0.3, 0.5).
        const glm::vec3 shift = onto + glm::vec3(0, 0.6f, 0) - part.transform().position();
        // The pelvis carries the other bones: the whole body moves, so its joints hold.
        pl::Transform& pelvis = dead.allPartRb[0]->transform();
        pelvis.setPosition(pelvis.position() + shift);
        // All parts get the same speed, so the body falls as one. At 4 units per second the 0.6
        // gap closes in about 0.15 s, well within the 0.5 s the tests run.
        for (auto& rb : dead.allPartRb) rb->setVelocity({0, -4, 0});
    }
};

TEST_F(PropsTest, ABombKnocksEveryoneDownAndCompletesTheLevel) {
    play(at(-1.2f, 3.5f) + "," + at(1.2f, 3.5f) + "," + at(0, 4.5f),
         R"("level": {"haveBomb": true}, "kit": {"barrels": [{"position": [0, 0, 2.5], "bomb": true}]},)");
    rememberCharacters();
    Barrel& bomb = prop<Barrel>();
    const int before = GameData::LevelNo();
    pl::Log::clearRecent();
    // Aims 0.35 above the prop's own position to strike the barrel's body and not its foot.
    punch(bomb.transform().position() + glm::vec3(0, 0.35f, 0));

    EXPECT_EQ(logCount("PlayOnShot ExplosionSound 1"), 1);
    EXPECT_TRUE(bomb.explosionParticals->activeSelf());
    EXPECT_FALSE(bomb.BrokenBarrelParts[0]->isKinematic());
    EXPECT_TRUE(bomb.collider->enabled());  // a bomb keeps its collider
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(character(i).damaged);
    runFor(winSeconds() + 0.5f);
    EXPECT_EQ(GameData::LevelNo(), before + 1);
}

TEST_F(PropsTest, ABarrelBlowsItsTwoPiecesApartAndSwitchesItsColliderOff) {
    play(at(0, 4), R"("kit": {"barrels": [{"position": [0, 0, 2.5]}]},)");
    Barrel& barrel = prop<Barrel>();
    const glm::vec3 centre = barrel.transform().position();
    punch(centre + glm::vec3(0, 0.5f, 0));
    EXPECT_FALSE(barrel.collider->enabled());
    // A blast holds the game a moment and slows it: wait game time, not real time.
    for (const double blastAt = pl::Time::timeExact(); pl::Time::timeExact() - blastAt < 0.1;) runFrames(1);
    // The dot products below measure speed along the punch only. A velocity of (0.5, 2, 3) with a
    // forward of (0, 0, 1) gives 3, so sideways and upward scatter does not matter.
    const glm::vec3 dir = GameManager::instance->punchHandler->hand->forward();
    const glm::vec3 v0 = barrel.BrokenBarrelParts[0]->velocity(), v1 = barrel.BrokenBarrelParts[1]->velocity();
    EXPECT_GT(glm::dot(v0, dir), 1);   // piece 0 away from the blast behind it
    EXPECT_LT(glm::dot(v1, dir), -1);  // piece 1 back toward the punch
}

TEST_F(PropsTest, APunchedCrateBurstsItsStackButAFallingBodyLoosensOnlyTheCrateItHits) {
    play(at(-1.5f, 2.5f) + "," + at(2, 3),
         R"("kit": {"crates": [{"position": [0, 0, 2.5], "count": 3}, {"position": [-3, 0, 3], "count": 3}]},)");
    rememberCharacters();
    std::vector<Boxes*> stacks;
    level().gameObject().getComponentsInChildren(stacks);
    ASSERT_EQ(stacks.size(), 2u);
    // The two stacks are told apart by order alone: the test takes the first one found to be the
    // first in the JSON.
    Boxes& punched = *stacks[0];
    Boxes& touched = *stacks[1];

    pl::Log::clearRecent();
    // Aims at the crate with index 1, yet all three must come free: a punch acts on the stack, not
    // on the crate it meets.
    punch(punched.boxParts[1]->transform().position());
    EXPECT_EQ(logCount("PlayOnShot CrateBreak 0.5"), 1);
    EXPECT_EQ(logCount("PlayOnShot GroundHit 1"), 1);
    for (auto& crate : punched.boxParts) EXPECT_FALSE(crate->isKinematic());

    dropDeadPart(character(0), touched.boxParts[2]->transform().position());
    runFor(0.5f);
    EXPECT_FALSE(touched.boxParts[2]->isKinematic());
    EXPECT_TRUE(touched.boxParts[0]->isKinematic());  // out of the body's reach: the stack did not burst
    // The log has not been cleared since the punch, so a count still at 1 means the second stack
    // made no break sound.
    EXPECT_EQ(logCount("PlayOnShot CrateBreak 0.5"), 1);
}

TEST_F(PropsTest, OnlyAnArmedBallKnocksDownWhomItTouches) {
    play(at(-1.5f, 3) + "," + at(1.5f, 3),
         R"("kit": {"balls": [{"position": [-1.5, 0.3, 2.2], "killPlayer": true},
                              {"position": [1.5, 0.3, 2.2]}]},)");
    rememberCharacters();
    std::vector<killPlayer*> hazards;
    level().gameObject().getComponentsInChildren(hazards);
    // Only the ball with the killPlayer flag carries the component. The plain one has to be found
    // by its tag below.
    ASSERT_EQ(hazards.size(), 1u);
    // Both balls roll into their character untouched by the punch: neither is armed.
    std::vector<pl::Rigidbody*> balls;
    for (auto& child : level().gameObject().children())
        if (child->compareTag("Ball")) balls.push_back(child->getComponent<pl::Rigidbody>());
    ASSERT_EQ(balls.size(), 2u);
    for (pl::Rigidbody* b : balls) {
        // Freed by hand and not by a punch, so Hitted stays unset while the ball still moves.
        b->setKinematic(false);
        // From z 2.2 to the character at z 3 is 0.8, which takes about 0.2 s at this speed. One
        // second is ample for contact.
        b->setVelocity({0, 0, 4});
    }
    runFor(1);
    EXPECT_FALSE(character(0).damaged);
    EXPECT_FALSE(character(1).damaged);

    hazards[0]->Hitted = true;  // as a punch arms it
    // The first roll moved the ball, so it goes back to its starting place for a second run that
    // differs only in being armed.
    hazards[0]->rb->transform().setPosition({-1.5f, 0.3f, 2.2f});
    hazards[0]->rb->setVelocity({0, 0, 4});
    runFor(1);
    EXPECT_TRUE(character(0).damaged);
    // The ball keeps the handler of the character it struck.
    EXPECT_EQ(hazards[0]->ragdollHandler.get(), &character(0));
    EXPECT_FALSE(character(1).damaged);
}

TEST_F(PropsTest, AFallingBodyArmsAndReleasesOnlyABaseballLevelsBall) {
    for (const bool baseball : {false, true}) {
        SCOPED_TRACE(baseball ? "baseballLvl" : "plain");
        play(at(-1.5f, 2.5f) + "," + at(1.5f, 3),
             std::string(R"("kit": {"balls": [{"position": [0, 0.3, 3], "killPlayer": true,
            "baseballLvl": )") +
                 (baseball ? "true" : "false") + "}]},");
        // Each pass loads a new level, so the characters and the ball must be looked up again.
        rememberCharacters();
        killPlayer& ball = prop<killPlayer>();
        dropDeadPart(character(0), ball.transform().position());
        runFor(0.5f);
        // Both checks follow the flag: a plain ball stays unarmed and held, a baseball level's
        // ball becomes armed and free.
        EXPECT_EQ(ball.Hitted, baseball);
        EXPECT_EQ(ball.rb->isKinematic(), !baseball);
    }
}

TEST_F(PropsTest, FallingBodiesKnockOthersDownOnlyWithMultiHitOrOnADominoLevel) {
    struct Case {
        bool multiHit;
        bool seekh;
        bool knocked;
    };
    // Either setting alone is enough for one body to knock down another; with neither, the second
    // character stays up.
    for (const Case k : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "MultiHit " << k.multiHit << " seekhLevel " << k.seekh);
        // A setting shared beyond this level, so it is set before play and put back to false after
        // the loop.
        AdsManager::RemoteSettings().MultiHit = k.multiHit;
        play(at(-1, 2.5f) + "," + at(1, 2.5f), k.seekh ? R"("kit": {"seekhLevel": true},)" : "");
        rememberCharacters();
        // The 0.2 here adds to the 0.6 in dropDeadPart, so the body starts 0.8 above the other's
        // chest.
        dropDeadPart(character(0), chest(character(1)) + glm::vec3(0, 0.2f, 0));
        runFor(0.5f);
        EXPECT_EQ(character(1).damaged, k.knocked);
        EXPECT_EQ(!gm().canComplate, k.knocked);  // the last death completes the level
    }
    AdsManager::RemoteSettings().MultiHit = false;
}

TEST_F(PropsTest, GlassRingsAreFreedWithoutAPushWhileOthersFlyAlongThePunch) {
    for (const bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "glass" : "plain");
        play(at(-1.5f, 3) + "," + at(1.5f, 3),
             std::string(R"("level": {"isOlympic": true, "glass": )") + (glass ? "true" : "false") + R"(},
            "rings": [{"pose": {"position": [0, 0.35, 3], "rotation": [90, 0, 0]}, "scale": [0.7, 0.04, 0.7]}],)");
        pl::Rigidbody& ring = *level().OlympicRings.front();
        punch(ring.transform().position());
        EXPECT_FALSE(ring.isKinematic());
        // Read soon after the punch, while the speed still comes from the push. The 0.5 limit for
        // glass leaves room for the little that falling adds in two frames.
        runFrames(2);
        if (glass)
            EXPECT_LT(glm::length(ring.velocity()), 0.5f);
        else
            EXPECT_GT(glm::length(ring.velocity()), 3);
    }
}

TEST_F(PropsTest, APunchedDoorSwingsOpen) {
    play(at(0, 4), R"("kit": {"doors": [{"position": [-0.6, 0, 2.5], "swing": -100}]},)");
    Door& door = prop<Door>();
    const float yaw = door.transform().eulerAngles().y;
    // The door's position is where it turns, so the aim is moved 0.6 along the leaf and 1 up, here
    // to (0, 1, 2.5).
    punch(door.transform().position() + glm::vec3(0.6f, 1, 0));
    EXPECT_TRUE(door.anim->isPlaying());
    runFor(1);
    // The limit of 60 lies well below the swing of 100. It also holds when the angle wraps: from
    // 0, a turn of -100 may read as 260, and both differ by more than 60.
    EXPECT_GT(std::abs(door.transform().eulerAngles().y - yaw), 60);
}

TEST_F(PropsTest, AFallingBodySwingsADoorAndKnocksABarrelsFirstPieceLoose) {
    // The third character is never touched. It stays alive so that two deaths do not complete the
    // level during the test.
    play(at(-2, 2.5f) + "," + at(2, 2.5f) + "," + at(0, 5),
         R"("kit": {"doors": [{"position": [-1.2, 0, 3.5]}], "barrels": [{"position": [1.5, 0, 3.5]}]},)");
    rememberCharacters();
    Door& door = prop<Door>();
    Barrel& barrel = prop<Barrel>();
    pl::Log::clearRecent();
    dropDeadPart(character(0), door.transform().position() + glm::vec3(0.6f, 1.2f, 0));
    dropDeadPart(character(1), barrel.transform().position() + glm::vec3(0, 1, 0));
    runFor(0.5f);
    EXPECT_TRUE(door.anim->isPlaying());
    EXPECT_FALSE(barrel.BrokenBarrelParts[0]->isKinematic());
    EXPECT_TRUE(barrel.BrokenBarrelParts[1]->isKinematic());
    // At least one and not exactly one, since several parts of the same body may touch the barrel.
    EXPECT_GE(logCount("Here"), 1);
    EXPECT_FALSE(barrel.explosionParticals->activeSelf());  // no blast
}

TEST_F(PropsTest, ABodyTouchingASwingingDoorLetsTheSwingGoOnAndOneTouchingItAfterwardsSwingsItAgain) {
    play(at(0, 4), R"("kit": {"doors": [{"position": [-0.6, 0, 2.5], "swing": -100, "seconds": 0.6}]},)");
    rememberCharacters();
    Door& door = prop<Door>();
    const glm::quat closed = door.transform().rotation();
    // The inverse of the closed rotation times the current one leaves just the turn made since
    // closing, as a single angle in degrees.
    auto opened = [&] { return glm::degrees(glm::angle(glm::inverse(closed) * door.transform().rotation())); };
    // A body part of the character touching the leaf, as the physics step reports it.
    pl::GameObject& part = character(0).allPartRb[2]->gameObject();
    // Built by hand and passed straight to OnCollisionEnter, so the test picks the exact moment of
    // the touch instead of waiting for physics.
    pl::Collision touch;
    touch.gameObject = &part;
    touch.transform = &part.transform();
    touch.layer = Bone::kLayer;

    punch(door.transform().position() + glm::vec3(0.6f, 1, 0));
    runFor(0.2f);
    const float swinging = opened();
    // Ensures the swing is well under way. A restart would fall back towards 0, and only a start
    // above 20 makes that stand out from the tolerance of 10 below.
    ASSERT_GT(swinging, 20);
    door.OnCollisionEnter(touch);
    runFrames(1);
    EXPECT_NEAR(opened(), swinging, 10) << "the running swing goes on";

    // Outlasts the 0.6 s swing, so the next touch meets a door at rest.
    runFor(1);
    ASSERT_FALSE(door.anim->isPlaying());
    const float open = opened();
    door.OnCollisionEnter(touch);
    EXPECT_TRUE(door.anim->isPlaying());
    // No frame has run since the touch: replaying puts the door back near its starting pose at
    // once, so the angle drops straight away.
    EXPECT_LT(opened(), open - 20) << "the ended swing plays again";
}

}  // namespace
