/*
 * Checks when collision-enter events are raised and what they carry. The tests drop or move
 * bodies, let ContactLog components gather entries, and compare the counts and contents
 * afterwards. A pair raises one event on each side when contact begins, and another only after it
 * has parted and met again. Pairs without a dynamic body and pairs on ignored layers raise none.
 * Handlers may destroy the objects involved.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace pl;
using pltest::ContactLog;
using pltest::makeBall;
using pltest::makeBox;
using pltest::makeGround;

namespace {

class Contacts : public pltest::PhysicsTest {};

// Each side's entry describes the other object, so the normal and relative velocity seen by the
// ground are those of the ball with the sign reversed.
TEST_F(Contacts, EnterFiresOnceOnBothSidesWhenContactBegins) {
    GameObject& ground = makeGround(0);
    ground.setLayer(7);
    ground.setTag("Floor");
    auto& groundLog = ground.addComponent<ContactLog>();
    Rigidbody& ball = makeBall({0, 1.5f, 0});
    ball.gameObject().setTag("Ball");
    auto& ballLog = ball.gameObject().addComponent<ContactLog>();

    runFor(3);  // lands (no bounce) and rests
    ASSERT_EQ(ballLog.entries.size(), 1u);
    ASSERT_EQ(groundLog.entries.size(), 1u);
    const auto& b = ballLog.entries[0];
    EXPECT_EQ(b.other, "Ground");
    EXPECT_EQ(b.tag, "Floor");
    EXPECT_EQ(b.layer, 7);
    EXPECT_FALSE(b.otherHasBody);
    EXPECT_NEAR(b.point.y, 0, 0.05f);
    EXPECT_NEAR(b.normal.y, 1, 1e-3f);     // from the ground towards the ball
    // The ball's centre falls from 1.5 to 0.5, which gives an impact speed of about 4.4. The value
    // is the other object's velocity minus one's own, hence positive for the ball.
    EXPECT_GT(b.relativeVelocity.y, 3.f);  // the ground comes up at the ball at impact speed
    const auto& g = groundLog.entries[0];
    EXPECT_EQ(g.other, "Ball");
    EXPECT_EQ(g.tag, "Ball");
    EXPECT_TRUE(g.otherHasBody);
    EXPECT_NEAR(g.normal.y, -1, 1e-3f);
    EXPECT_NEAR(g.relativeVelocity.y, -b.relativeVelocity.y, 1e-5f);

    // Lifted off and dropped again: a new contact, a new event.
    ball.transform().setPosition({0, 1.5f, 0});
    ball.setVelocity({0, 0, 0});
    runFor(2);
    // The log is not cleared in between, so 2 stands for the first landing plus the second.
    EXPECT_EQ(ballLog.count("Ground"), 2);
    EXPECT_EQ(groundLog.count("Ball"), 2);
}

// Tilted shapes gain and lose single contact points while they settle. Those belong to one ongoing
// contact of the pair and must not raise further events. The shapes stand well apart so that they
// meet only the ground.
TEST_F(Contacts, RestingShapesRaiseOneEnterEach) {
    GameObject& ground = makeGround(0);
    auto& groundLog = ground.addComponent<ContactLog>();
    auto& box = GameObject::create("Box");
    box.transform().setPosition({-3, 1, 0});
    box.transform().setEulerAngles({10, 20, 5});  // lands on an edge, then settles flat
    box.addComponent<BoxCollider>(glm::vec3(1, 0.5f, 1));
    box.addComponent<Rigidbody>();
    auto& capsule = GameObject::create("Capsule");
    capsule.transform().setPosition({3, 1, 0});
    capsule.transform().setEulerAngles({0, 0, 80});
    capsule.addComponent<CapsuleCollider>(0.2f, 1.2f, 1);
    capsule.addComponent<Rigidbody>();
    makeBall({0, 1, 3}, 0.3f);
    runFor(5);
    EXPECT_EQ(groundLog.count("Box"), 1);
    EXPECT_EQ(groundLog.count("Capsule"), 1);
    EXPECT_EQ(groundLog.count("Ball"), 1);
}

TEST_F(Contacts, NothingForKinematicAgainstStaticOrKinematic) {
    GameObject& ground = makeGround(0);
    auto& groundLog = ground.addComponent<ContactLog>();
    Rigidbody& a = makeBox({0, 3, 0}, glm::vec3(1), "KinematicA");
    Rigidbody& b = makeBox({3, 0.5f, 0}, glm::vec3(1), "KinematicB");
    a.setKinematic(true);
    b.setKinematic(true);
    auto& logA = a.gameObject().addComponent<ContactLog>();
    // Body a moves diagonally from (0, 3, 0) to (3, 0, 0), where it overlaps both the ground and
    // b.
    for (int i = 0; i <= 30; ++i) {
        a.transform().setPosition({0.1f * static_cast<float>(i), 3 - 0.1f * static_cast<float>(i),
                                   0});  // sinks through the ground and into b
        steps(1);
    }
    EXPECT_TRUE(logA.entries.empty());
    EXPECT_TRUE(groundLog.entries.empty());

    // The same kinematic body does raise contacts with a dynamic one.
    Rigidbody& ball = makeBall({0, 6, 0}, 0.5f, 1, "Dynamic");
    ball.setUseGravity(false);
    // The box's top is at 5.2 + 0.5 = 5.7 and the ball's underside at 6 - 0.5 = 5.5, an overlap of
    // 0.2. The ball hovers without gravity, so the contact comes from this placement alone.
    a.transform().setPosition({0, 5.2f, 0});  // overlaps the ball
    steps(3);
    EXPECT_EQ(logA.count("Dynamic"), 1);
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOther) {
    GameObject& ground = makeGround(0);
    ground.setLayer(7);
    auto& groundLog = ground.addComponent<ContactLog>();
    Rigidbody& ball = makeBall({0, 2, 0});
    ball.gameObject().setLayer(6);
    Physics::ignoreLayerCollision(6, 7);
    // Asked with the layers swapped: ignoring applies to the pair, whichever order it is given in.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(7, 6));
    // Sixty steps are 1.2 s, a fall of about 7. That takes the ball through the ground to about y
    // = -5, still far above the next one at -20.
    steps(60);
    EXPECT_LT(ball.transform().position().y, -1.f);
    EXPECT_TRUE(groundLog.entries.empty());

    // A body moved to a colliding layer lands on the next ground.
    makeGround(-20, "Lower").setLayer(7);
    // Changes the layer of a body that is already falling; layers 2 and 7 still collide, so the
    // new layer has to reach the existing body.
    ball.gameObject().setLayer(2);
    runFor(3);
    EXPECT_NEAR(ball.transform().position().y, -19.5f, 0.05f);
}

TEST_F(Contacts, LayerMatrixIsClassWideAndResetsWithTheEngine) {
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(6, 7));  // the previous test's change is gone
    Physics::ignoreLayerCollision(1, 1);
    // The mask has one bit for each layer that layer 1 collides with. Ignoring layer 1 against
    // itself clears bit 1, and undoing that restores the full mask.
    EXPECT_EQ(Physics::collisionMask(1) & Physics::layerBit(1), 0u);
    Physics::ignoreLayerCollision(1, 1, false);
    EXPECT_EQ(Physics::collisionMask(1), Physics::kAllLayers);
}

// Destroys the other object and then its own, from inside the handler. The last call also destroys
// this component, so nothing may use its members afterwards.
struct DestroyOnContact : Component {
    void OnCollisionEnter(const Collision& c) override {
        destroyImmediate(c.gameObject);
        destroyImmediate(&gameObject());
    }
};

// Balls of radius 0.5 stand 0.9 apart, so neighbours overlap and collide with each other as well
// as with the ground. One handler can thus destroy an object that another contact also involves.
// Each event removes two objects; five balls and the ground make six, so none is left over once
// all have met a partner.
TEST_F(Contacts, HandlersMayDestroyBothSides) {
    makeGround(0);
    for (int i = 0; i < 5; ++i) {
        Rigidbody& a = makeBall({static_cast<float>(i) * 0.9f, 1, 0}, 0.5f);
        a.gameObject().addComponent<DestroyOnContact>();
    }
    runFor(2);
    EXPECT_EQ(GameObject::find("Ground"), nullptr);
    EXPECT_EQ(GameObject::find("Ball"), nullptr);
}

TEST_F(Contacts, DisabledComponentsStillHearCollisions) {
    makeGround(0);
    Rigidbody& ball = makeBall({0, 1, 0});
    auto& log = ball.gameObject().addComponent<ContactLog>();
    // Disabling a component does not stop its collision events, whereas a disabled collider takes
    // no part in collisions at all.
    log.setEnabled(false);
    runFor(1);
    EXPECT_EQ(log.entries.size(), 1u);
}

}  // namespace
