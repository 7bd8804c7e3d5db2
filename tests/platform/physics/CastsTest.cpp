/*
 * Checks what ray and sphere casts report: which collider is hit, at what distance and point, and
 * with which normal. It also covers how layers, disabled colliders, moved transforms and destroyed
 * objects change the answer. Bodies that serve as targets are made kinematic so that gravity does
 * not move them. Results go into a RaycastHit that a miss clears, so its fields mean something
 * only after a cast that returned true.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace pl;
using pltest::makeBall;
using pltest::makeBox;
using pltest::makeGround;

namespace {

class Casts : public pltest::PhysicsTest {};

TEST_F(Casts, SphereCastFindsTheNearerBodyWithItsDistance) {
    // The far box is created first, so a cast that returned the first collider it came across
    // would fail.
    Rigidbody& far = makeBox({0, 0, 20}, glm::vec3(2), "Far");
    Rigidbody& near = makeBox({0, 0, 10}, glm::vec3(2), "Near");
    for (Rigidbody* rb : {&far, &near}) rb->setKinematic(true);
    far.gameObject().setLayer(3);
    near.gameObject().setLayer(6);
    steps(1);

    RaycastHit hit;
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // direction need not be unit length
    ASSERT_TRUE(Physics::sphereCast(ray, 0.5f, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_EQ(hit.rigidbody.get(), &near);
    EXPECT_EQ(hit.transform.get(), &near.transform());
    EXPECT_NEAR(hit.distance, 9 - 0.5f, 0.01f);  // box face at 9, sphere surface touches it there
    // The point lies on the box's surface at z = 9, while the distance is how far the sphere's
    // centre travels before touching: 8.5.
    EXPECT_NEAR(hit.point.z, 9, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    // Masking out layer 6 hides the near box, and the cast goes on to the far one, whose front
    // face is at 20 - 1 = 19.
    ASSERT_TRUE(Physics::sphereCast(ray, 0.5f, hit, Physics::kInfinity, ~Physics::layerBit(6)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    EXPECT_NEAR(hit.distance, 19 - 0.5f, 0.01f);

    near.gameObject().setLayer(2);  // counts at once, before any step
    ASSERT_TRUE(Physics::sphereCast(ray, 0.5f, hit, Physics::kInfinity, Physics::layerBit(2)));
    EXPECT_EQ(hit.rigidbody.get(), &near);

    // A limit of 5 is short of the 8.5 needed to touch the near box. The record still holds the
    // previous hit here, which makes the reset visible.
    EXPECT_FALSE(Physics::sphereCast(ray, 0.5f, hit, 5));
    EXPECT_FALSE(hit.collider);  // a miss resets the record
    EXPECT_EQ(hit.distance, 0);
    // The boxes are on layers 2 and 3 by now, so a mask of layer 0 alone matches neither.
    EXPECT_FALSE(Physics::sphereCast(ray, 0.5f, hit, Physics::kInfinity, Physics::layerBit(0)));
    EXPECT_FALSE(hit.collider);
}

// The front face of the box is at 2000 - 2 = 1998. With no distance given, both kinds of cast have
// to reach that far.
TEST_F(Casts, UnlimitedDistanceReachesFarColliders) {
    makeBox({0, 0, 2000}, glm::vec3(4), "Distant").setKinematic(true);
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.15f, hit));
    EXPECT_NEAR(hit.distance, 1998 - 0.15f, 0.05f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1998, 0.05f);
}

// Both casts start at the centre of the first box. Were it reported, the box ahead could not be
// reached at all.
TEST_F(Casts, CollidersACastStartsInsideAreSkipped) {
    makeBox({0, 0, 0}, glm::vec3(2), "Around").setKinematic(true);
    makeBox({0, 0, 10}, glm::vec3(2), "Ahead").setKinematic(true);
    // No step has run yet: casts already see colliders that were just created.
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.15f, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
    EXPECT_NEAR(hit.distance, 9 - 0.15f, 0.01f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
}

// The ground's top is at y = 1, so a ray from y = 5 travels 4. The ground has no body, so the
// collider is set while the rigidbody stays empty.
TEST_F(Casts, RaycastReportsPointNormalAndStaticCollider) {
    GameObject& ground = makeGround(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({2, 5, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &ground);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_FALSE(Physics::raycast({2, 5, 3}, {0, 1, 0}, hit));
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(Physics::raycast({2, 5, 3}, {0, 0, 0}, hit));  // no direction: nothing to hit
}

TEST_F(Casts, DisabledColliderIsNeitherHitNorCollidedWith) {
    GameObject& ground = makeGround(0);
    auto* box = ground.getComponent<BoxCollider>();
    RaycastHit hit;
    // Takes effect on casts at once, with no step in between.
    box->setEnabled(false);
    EXPECT_FALSE(Physics::sphereCast(Ray{{0, 5, 0}, {0, -1, 0}}, 0.2f, hit));
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));
    Rigidbody& ball = makeBall({0, 2, 0});
    // Fifty steps are 1 s, a fall of about 4.9 from y = 2, which ends well below the ground when
    // nothing stops the ball.
    steps(50);
    EXPECT_LT(ball.transform().position().y, -1.f);  // fell through

    box->setEnabled(true);
    EXPECT_TRUE(Physics::sphereCast(Ray{{5, 5, 0}, {0, -1, 0}}, 0.2f, hit));
    EXPECT_EQ(hit.collider.get(), box);
    // The collider itself is still enabled; an inactive object is enough to take it out of casts.
    ground.setActive(false);
    EXPECT_FALSE(Physics::raycast({5, 5, 0}, {0, -1, 0}, hit));
}

// Two colliders share one body, and a hit names the one that was struck. Disabling the right one
// must not remove the whole body from casts, so the left one is still hit.
TEST_F(Casts, DisabledColliderOnABodyLeavesItsOtherColliders) {
    auto& go = GameObject::create("TwoShapes");
    auto& left = go.addComponent<SphereCollider>(0.5f, glm::vec3(-2, 0, 0));
    auto& right = go.addComponent<SphereCollider>(0.5f, glm::vec3(2, 0, 0));
    go.addComponent<Rigidbody>().setKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({2, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), &right);
    ASSERT_TRUE(Physics::raycast({-2, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), &left);
    EXPECT_EQ(hit.collider->attachedRigidbody(), go.getComponent<Rigidbody>());
    right.setEnabled(false);
    EXPECT_FALSE(Physics::raycast({2, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(Physics::raycast({-2, 5, 0}, {0, -1, 0}, hit));
}

TEST_F(Casts, StaticColliderFollowsItsMovedTransform) {
    GameObject& wall = GameObject::create("Wall");
    wall.addComponent<BoxCollider>(glm::vec3(1, 10, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    wall.transform().setPosition({4, 0, 0});
    steps(1);
    ASSERT_TRUE(Physics::raycast({-10, 0, 0}, {1, 0, 0}, hit));
    // The wall is 1 wide with its centre at 4, so the face towards the ray is at 4 - 0.5 = 3.5.
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-3f);
    // Without waiting for a step.
    wall.transform().setLocalScale({4, 1, 1});
    // Hands changed transforms to the physics world, so the next cast sees the new scale. The
    // width becomes 4, which moves the near face to 4 - 2 = 2.
    Physics::syncTransforms();
    ASSERT_TRUE(Physics::raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 2, 1e-3f);
}

// The box is centred at z = 6 after the step, with its near face at 5.5, so a ray from z = -5
// travels 10.5.
TEST_F(Casts, KinematicBodyIsCastAgainstWhereItsTransformWent) {
    Rigidbody& rb = makeBox({0, 0, 0}, glm::vec3(1), "Mover");
    rb.setKinematic(true);
    rb.transform().setPosition({0, 0, 6});
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 10.5f, 1e-3f);
}

// The fields of a hit do not keep objects alive and turn empty once the object is destroyed. A
// record kept for later must therefore be checked before use.
TEST_F(Casts, RecordsOutliveNothing) {
    Rigidbody& rb = makeBox({0, 0, 5}, glm::vec3(1), "Gone");
    rb.setKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    destroyImmediate(&rb.gameObject());
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_FALSE(hit.transform);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace
