/*
 * Checks a character's change from an animated figure with held bones to a free ragdoll, and what
 * goes with it: tint, eyes, head, held prop and look. Most tests knock the character down directly
 * with AfterUpButton and compare state before and after; the last one plays the first level's own
 * data and throws the figure with a real punch. rememberCharacters follows play or startGame, and
 * character(i) then refers to the order in the level's characters list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "CharacterFixture.h"
#include "game/characters/OtherObjectsBehave.h"
#include "game/punch/IK.h"
#include "monetization/ads/AdsManager.h"
#include "platform/anim/AutoRotate.h"
#include "platform/core/Log.h"

namespace {

using pltest::CharacterFixture;

class RagdollTest : public CharacterFixture {};

// all_of and none_of are both true for an empty list, so a character without parts would pass
// either helper.
bool allKinematic(const RagdollHandler& c) {
    return std::all_of(c.allPartRb.begin(), c.allPartRb.end(), [](const auto& rb) { return rb->isKinematic(); });
}
// Not the opposite of allKinematic: a body with some parts held and some free fails both, which
// catches a half-finished knock-down.
bool noneKinematic(const RagdollHandler& c) {
    return std::none_of(c.allPartRb.begin(), c.allPartRb.end(), [](const auto& rb) { return rb->isKinematic(); });
}

TEST_F(RagdollTest, KnockDownTurnsTheCharacterIntoARagdollThatDiesWithTheHitSound) {
    play(at(0, 2.5f, R"("clip": "Dance")"));
    rememberCharacters();
    RagdollHandler& c = character(0);
    // The clip name is turned into its place in the list of human clips, counted from 0: Idle is 0
    // and Dance is 9.
    EXPECT_EQ(c.animaitonInt, 9);
    EXPECT_EQ(c.animator->clip().name, "Dance");
    EXPECT_TRUE(allKinematic(c));
    EXPECT_FALSE(c.damaged);
    int died = 0;
    c.OnDie.addListener([&died] { ++died; });

    pl::Log::clearRecent();
    c.AfterUpButton();
    EXPECT_TRUE(c.damaged);
    EXPECT_FALSE(c.animator->enabled());
    EXPECT_TRUE(noneKinematic(c));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(logCount("PlayOnShot Hit 1"), 1);
    const float top = chest(c).y;
    runFor(1.5f);
    EXPECT_LT(chest(c).y, top - 0.3f);  // it falls
}

TEST_F(RagdollTest, DeathTintsOnlyTheCharactersOwnMaterialsAndStripsItsEyes) {
    play(at(-1, 2.5f, R"("deathTint": [0.2, 0.9, 0.2])") + "," + at(1, 2.5f));
    rememberCharacters();
    RagdollHandler& dead = character(0);
    RagdollHandler& other = character(1);
    // The texture must be there first, or its absence after death would prove nothing.
    ASSERT_TRUE(dead.leftEye->material().mainTexture);
    const glm::vec4 otherBody = other.Body->material().color;
    const glm::vec4 otherHead = other.Head->material().color;

    dead.AfterUpButton();
    // The level gives three colour values; the fourth, alpha, is expected to be 1.
    const glm::vec4 tint{0.2f, 0.9f, 0.2f, 1};
    for (pl::MeshRenderer* r : {dead.Head.get(), dead.Body.get(), dead.leftEyeSocket.get(), dead.rightEyeSocket.get(),
                                dead.leftEye.get(), dead.rightEye.get()})
        EXPECT_EQ(r->material().color, tint) << r->gameObject().name();
    EXPECT_FALSE(dead.leftEye->material().mainTexture);
    EXPECT_FALSE(dead.rightEye->material().mainTexture);
    EXPECT_EQ(other.Body->material().color, otherBody);
    EXPECT_EQ(other.Head->material().color, otherHead);
    EXPECT_TRUE(other.leftEye->material().mainTexture);
}

TEST_F(RagdollTest, TheAppleLookShowsItsHeadAndAHeadShotFreesIt) {
    // Set before play, because the look is already in place when the level is ready. It is shared
    // state, so the end of the test puts it back.
    AdsManager::RemoteSettings().ShowAppleCharacter = true;
    play(at(0, 2.5f));
    rememberCharacters();
    RagdollHandler& c = character(0);
    EXPECT_TRUE(c.PlayerHeads[0]->activeSelf());
    EXPECT_FALSE(c.PlayerHeads[1]->activeSelf());
    // headRb and Head point at the apple's own parts, so code that uses them works for either
    // look.
    EXPECT_EQ(c.headRb.get(), c.appleHeadRb.get());
    EXPECT_EQ(c.Head.get(), c.AppleBodyRender[1].get());

    c.AfterUpButton();
    EXPECT_FALSE(c.Head->material(1).mainTexture);  // the apple's painted eyes
    EXPECT_EQ(c.Head->material(1).color, c.color);
    // The knock-down alone does not release the head; only OnHeadShot does.
    EXPECT_TRUE(c.appleHeadRb->isKinematic());
    c.OnHeadShot();
    EXPECT_FALSE(c.appleHeadRb->isKinematic());
    EXPECT_TRUE(c.appleHeadCollider->enabled());
    AdsManager::RemoteSettings().ShowAppleCharacter = false;
}

TEST_F(RagdollTest, AHeldPropStopsSpinningAndDropsWhenItsHolderDies) {
    play(at(0, 2.5f, R"("clip": "Hold")"), R"("kit": {"roles": [{"index": 0, "holds": "guitar"}]},)");
    rememberCharacters();
    RagdollHandler& c = character(0);
    // Checked before anyObj is dereferenced, as a character may hold nothing.
    ASSERT_TRUE(c.anyObjParent);
    OtherObjectsBehave& prop = *c.anyObj;
    pl::AutoRotate& spin = *prop.autoRotate;
    EXPECT_TRUE(spin.enabled());
    EXPECT_TRUE(prop.rb->isKinematic());

    c.AfterUpButton();
    EXPECT_FALSE(spin.enabled());
    EXPECT_FALSE(prop.rb->isKinematic());
    const float y = prop.transform().position().y;
    runFor(1);
    EXPECT_LT(prop.transform().position().y, y - 0.3f);
}

TEST_F(RagdollTest, TheLookFadesInThenFollowsTheArmUnlessTheCharacterStopsIt) {
    play(at(-1, 2.5f) + "," + at(1, 2.5f), R"("kit": {"roles": [{"index": 1, "stopik": true}]},)");
    rememberCharacters();
    IK& follows = *character(0).ik;
    IK& stops = *character(1).ik;
    EXPECT_EQ(follows.target.get(), gm().punchHandler->arm.get());
    EXPECT_FALSE(stops.target);
    runFor(1);
    EXPECT_FLOAT_EQ(follows.weightValue, 1);
}

}  // namespace

// A plain punch on the first level throws its figure: the hips fly back along the punch and the body
// turns over, rather than folding down where it stood.
TEST_F(RagdollTest, APlainPunchOnTheFirstLevelThrowsTheFigureBackAndTumblesIt) {
    // The first level with a bystander far off, so that the win does not end the level before the body rests.
    std::ifstream file(pl::Application::assetDirectory() / "levels/01-park.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string list = R"("characters": [)";
    ASSERT_NE(text.find(list), std::string::npos);
    // The bystander goes in front of the list, so the level's own figure moves from index 0 to 1.
    // The added comma needs at least one character to follow it.
    text.insert(text.find(list) + list.size(), at(14, 30) + ",");
    useLevels({{"01-park.json", text}});
    startGame();
    runFrames(3);
    rememberCharacters();
    RagdollHandler& c = character(1);
    pl::Rigidbody& hips = *c.allPartRb[0];
    const glm::vec3 start = hips.transform().position();
    const glm::quat startTurn = hips.transform().rotation();
    punch(chest(c));
    ASSERT_TRUE(c.damaged);
    float turned = 0;
    glm::vec3 rest = start;
    int still = 0;
    // Stops after 20 still frames in a row, after 400 frames, or when the character is gone, so
    // hips is not read once its owner has been destroyed.
    for (int frame = 0; frame < 400 && characters_[1] && still < 20; ++frame) {
        runFrames(1);
        rest = hips.transform().position();
        // q and -q are the same rotation, hence the absolute value. The cap at 1 keeps rounding
        // from pushing acos out of its range and giving NaN. A value of 0.5 means a turn of 120
        // degrees.
        const float d = std::min(1.f, std::abs(glm::dot(startTurn, hips.transform().rotation())));
        // Keeps the largest turn on the way, since the body may roll back before it rests.
        turned = std::max(turned, glm::degrees(2 * std::acos(d)));
        // Any moving frame resets the count, so a brief slow moment in the air is not taken for
        // rest.
        still = glm::length(hips.velocity()) < 0.05f ? still + 1 : 0;
    }
    ASSERT_EQ(still, 20) << "the body comes to rest";
    // At the figure's former 58 kg the hips came to rest 0.3 m from where they stood.
    const float travel = glm::length(glm::vec2(rest.x - start.x, rest.z - start.z));
    EXPECT_GT(travel, 1.5f) << "hips travel";
    EXPECT_GT(rest.z - start.z, 1.f) << "along the punch, away from the camera";
    EXPECT_GT(turned, 80.f) << "the body turns over";
}
