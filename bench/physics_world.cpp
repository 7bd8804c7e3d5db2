// The physics layer against raw Bullet on identical worlds, built from one description.
//  physics_step  20 ragdolls (11 bodies, 10 joints each) falling onto a ground: one frame of our loop
//                (sync, step, write-back, contact tracking) against stepSimulation alone. Both re-pose
//                the ragdolls every 150 steps so the measure covers falls and landings, not sleep.
//  sphere_cast   one sphere cast through Physics::sphereCast against convexSweepTest.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Ratio.h"

namespace {

// Builds the same ragdoll crowd twice, once from engine components and once directly in Bullet,
// and times the two against each other. Both constructors read the same part and link tables and
// the same origins, so a change to those tables reaches both worlds, while a change to one
// constructor has to be mirrored in the other. The sphere casts run before either world has
// stepped, and their distances are compared as proof that the worlds match. After that each side's
// frame method steps its own world and puts the bodies back at regular intervals.
constexpr float kDt = 0.02f;
constexpr int kRagdolls = 20;
// At 0.02 s a step, the ragdolls get 3 s to fall and settle between re-poses.
constexpr int kRepose = 150;

enum class Shape { Box, Sphere, CapsuleX, CapsuleY };
// One body of the ragdoll. Sizes are full extents and a capsule's height includes its round ends,
// so the Bullet side has to convert them.
struct Part {
    Shape shape;
    glm::vec3 size;  // box: full size; sphere: x = radius; capsule: x = radius, y = full height
    glm::vec3 at;    // relative to the ragdoll's origin
    float mass;
};
// One joint, with child and parent given as indices into kParts. The angles are in degrees, and a
// hinge leaves swingAxis and c unused.
struct Link {
    int child, parent;
    bool hinge;
    glm::vec3 anchor, axis, swingAxis;  // in the child's frame
    float a, b, c;                      // cone: swing1, swing2, twist; hinge: min, max
};

// The order matters, because kLinks refers to these entries by index.
const Part kParts[] = {
    {Shape::Box, {0.35f, 0.2f, 0.2f}, {0, 1.0f, 0}, 3},          // pelvis
    {Shape::Box, {0.35f, 0.4f, 0.2f}, {0, 1.35f, 0}, 3},         // spine
    {Shape::Sphere, {0.12f, 0, 0}, {0, 1.72f, 0}, 1},            // head
    {Shape::CapsuleX, {0.05f, 0.3f, 0}, {-0.35f, 1.5f, 0}, 1},   // upper arms
    {Shape::CapsuleX, {0.045f, 0.3f, 0}, {-0.68f, 1.5f, 0}, 1},  // lower arms
    {Shape::CapsuleX, {0.05f, 0.3f, 0}, {0.35f, 1.5f, 0}, 1},
    {Shape::CapsuleX, {0.045f, 0.3f, 0}, {0.68f, 1.5f, 0}, 1},
    {Shape::CapsuleY, {0.07f, 0.42f, 0}, {-0.1f, 0.66f, 0}, 2},  // upper legs
    {Shape::CapsuleY, {0.06f, 0.4f, 0}, {-0.1f, 0.22f, 0}, 2},   // lower legs
    {Shape::CapsuleY, {0.07f, 0.42f, 0}, {0.1f, 0.66f, 0}, 2},
    {Shape::CapsuleY, {0.06f, 0.4f, 0}, {0.1f, 0.22f, 0}, 2},
};
// Ten links join the eleven parts into a tree rooted at the pelvis. An anchor sits in the gap
// between its two parts: the spine's is at 1.35 - 0.225 = 1.125, between the pelvis top at 1.1 and
// the spine bottom at 1.15.
const Link kLinks[] = {
    {1, 0, false, {0, -0.225f, 0}, {0, 1, 0}, {1, 0, 0}, 30, 30, 20},
    {2, 1, false, {0, -0.145f, 0}, {0, 1, 0}, {1, 0, 0}, 40, 40, 40},
    {3, 1, false, {0.165f, 0, 0}, {1, 0, 0}, {0, 1, 0}, 70, 70, 40},
    {4, 3, true, {0.165f, 0, 0}, {0, 1, 0}, {0, 0, 0}, -140, 0, 0},
    {5, 1, false, {-0.165f, 0, 0}, {1, 0, 0}, {0, 1, 0}, 70, 70, 40},
    {6, 5, true, {-0.165f, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0, 140, 0},
    {7, 0, false, {0, 0.225f, 0}, {0, 1, 0}, {1, 0, 0}, 60, 30, 20},
    {8, 7, true, {0, 0.22f, 0}, {1, 0, 0}, {0, 0, 0}, 0, 140, 0},
    {9, 0, false, {0, 0.225f, 0}, {0, 1, 0}, {1, 0, 0}, 60, 30, 20},
    {10, 9, true, {0, 0.22f, 0}, {1, 0, 0}, {0, 0, 0}, 0, 140, 0},
};
constexpr int kPartCount = sizeof(kParts) / sizeof(kParts[0]);

// Five to a row in four rows, each ragdoll 0.15 higher than the one before so that they land at
// different times. Ragdoll 7 starts at (0, 1.55, -1.25).
glm::vec3 ragdollOrigin(int r) {
    return {static_cast<float>(r % 5) * 2.5f - 5, 0.5f + 0.15f * static_cast<float>(r),
            static_cast<float>(r / 5) * 2.5f - 3.75f};
}

/// Our side: components on game objects, stepped by the engine's frame loop.
struct Hears : pl::Component {
    int contacts = 0;
    // Gives contact tracking a receiver on every part, so delivering the event belongs to the
    // measured frame.
    void OnCollisionEnter(const pl::Collision&) override { ++contacts; }
};

struct Ours {
    pl::Engine engine{pl::EngineConfig{kDt, 0}};
    std::vector<pl::Rigidbody*> bodies;
    // Parallel to bodies, and relative to each ragdoll's root. The roots carry no body and stay
    // put, so restoring these local positions restores the whole pose.
    std::vector<glm::vec3> start;
    int steps = 0;

    Ours() {
        pl::PhysicsWorld::instance();
        auto& ground = pl::GameObject::create("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<pl::BoxCollider>(glm::vec3(40, 1, 40));
        for (int r = 0; r < kRagdolls; ++r) {
            auto& root = pl::GameObject::create("Ragdoll");
            root.transform().setPosition(ragdollOrigin(r));
            // Holds this ragdoll's bodies alone, so the link indices can't reach into another
            // ragdoll.
            std::vector<pl::Rigidbody*> parts;
            for (const Part& p : kParts) {
                auto& go = pl::GameObject::create("Part", &root.transform());
                go.transform().setLocalPosition(p.at);
                switch (p.shape) {
                    case Shape::Box: go.addComponent<pl::BoxCollider>(p.size); break;
                    case Shape::Sphere: go.addComponent<pl::SphereCollider>(p.size.x); break;
                    case Shape::CapsuleX: go.addComponent<pl::CapsuleCollider>(p.size.x, p.size.y, 0); break;
                    case Shape::CapsuleY: go.addComponent<pl::CapsuleCollider>(p.size.x, p.size.y, 1); break;
                }
                auto& rb = go.addComponent<pl::Rigidbody>();
                rb.setMass(p.mass);
                go.addComponent<Hears>();
                parts.push_back(&rb);
                bodies.push_back(&rb);
                start.push_back(p.at);
            }
            for (const Link& l : kLinks) {
                pl::GameObject& child = parts[l.child]->gameObject();
                if (l.hinge) {
                    auto& j = child.addComponent<pl::HingeJoint>();
                    j.setAnchor(l.anchor);
                    j.setAxis(l.axis);
                    j.setLimits(l.a, l.b);
                    j.setConnectedBody(parts[l.parent]);
                } else {
                    auto& j = child.addComponent<pl::ConeTwistJoint>();
                    j.setAnchor(l.anchor);
                    j.setAxis(l.axis);
                    j.setSwingAxis(l.swingAxis);
                    j.setLimits(l.a, l.b, l.c);
                    j.setConnectedBody(parts[l.parent]);
                }
            }
        }
    }

    void frame() {
        // True on the very first call too, so both sides begin timing from the starting pose.
        if (steps++ % kRepose == 0) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                bodies[i]->transform().setLocalPosition(start[i]);
                bodies[i]->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
                bodies[i]->setVelocity(glm::vec3(0));
                bodies[i]->setAngularVelocity(glm::vec3(0));
            }
        }
        engine.runFrame();
    }
};

/// Raw side: the same bodies and joints made directly with Bullet.
btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Builds a joint's orientation from its main axis by making the second direction perpendicular to
// it. A hinge ignores the second argument and starts from world up.
btMatrix3x3 axes(const glm::vec3& first, const glm::vec3& second, bool hinge) {
    glm::vec3 x = glm::normalize(first);
    glm::vec3 y = hinge ? glm::vec3(0, 1, 0) : second;
    y = y - x * glm::dot(y, x);
    // An elbow's axis is itself (0, 1, 0), which leaves nothing of y after the projection, and
    // normalizing that would give NaN. Any direction not parallel to x will do: here the cross
    // product gives (0, 0, -1).
    if (glm::length(y) < 1e-6f) y = glm::cross(x, std::abs(x.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    y = glm::normalize(y);
    const glm::vec3 z = glm::cross(x, y);
    // Bullet hinges turn about the frame's Z, so the axis goes in the third column. The cone
    // twists about X, so there it goes in the first.
    if (hinge) return btMatrix3x3(y.x, z.x, x.x, y.y, z.y, x.y, y.z, z.z, x.z);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// Turns a per-step drag into Bullet's damping, which is applied as pow(1 - damping, dt). A drag of
// 0.05 should keep 0.999 of the speed each step, and 1 - 0.999^50 gives about 0.0488. It needs
// drag * kDt below 1.
float bulletDamping(float drag) { return 1.f - std::pow(1.f - drag * kDt, 1.f / kDt); }

struct Raw {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    // Dynamic bodies only: the ground is bodies[0] and has no entry, so body i starts at start[i -
    // 1].
    std::vector<btTransform> start;
    int steps = 0;

    Raw() {
        world.setGravity(btVector3(0, -9.81f, 0));
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)));
        // Zero mass makes the ground static in Bullet.
        bodies.push_back(std::make_unique<btRigidBody>(0.f, nullptr, shapes.back().get()));
        bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world.addRigidBody(bodies.back().get());
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<btRigidBody*> parts;
            for (const Part& p : kParts) {
                switch (p.shape) {
                    case Shape::Box: shapes.push_back(std::make_unique<btBoxShape>(bt(p.size * 0.5f))); break;
                    case Shape::Sphere: shapes.push_back(std::make_unique<btSphereShape>(p.size.x)); break;
                    case Shape::CapsuleX:
                        // Bullet's capsule height leaves out the round ends: an upper arm of 0.3
                        // with radius 0.05 becomes 0.3 - 0.1 = 0.2.
                        shapes.push_back(std::make_unique<btCapsuleShapeX>(p.size.x, p.size.y - 2 * p.size.x));
                        break;
                    case Shape::CapsuleY:
                        shapes.push_back(std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x));
                        break;
                }
                btVector3 inertia;
                shapes.back()->calculateLocalInertia(p.mass, inertia);
                auto body = std::make_unique<btRigidBody>(p.mass, nullptr, shapes.back().get(), inertia);
                const btTransform t(btQuaternion::getIdentity(), bt(ragdollOrigin(r) + p.at));
                // Without a motion state the body is constructed at identity, so both of its
                // transforms have to be placed by hand.
                body->setWorldTransform(t);
                body->setInterpolationWorldTransform(t);
                // The component side sets no drag, so these two values have to agree with its
                // defaults for the worlds to match.
                body->setDamping(bulletDamping(0), bulletDamping(0.05f));
                start.push_back(t);
                parts.push_back(body.get());
                world.addRigidBody(body.get());
                bodies.push_back(std::move(body));
            }
            for (const Link& l : kLinks) {
                btRigidBody& a = *parts[l.child];
                btRigidBody& b = *parts[l.parent];
                const btTransform frameA(axes(l.axis, l.swingAxis, l.hinge), bt(l.anchor));
                // The same joint frame seen from the parent, so the joint starts with no error to
                // correct. The bodies must already be posed: the spine's anchor at height 1.125
                // becomes 0.125 above the pelvis centre.
                const btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
                if (l.hinge) {
                    auto h = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
                    h->setLimit(glm::radians(l.a), glm::radians(l.b));
                    joints.push_back(std::move(h));
                } else {
                    auto c = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
                    // Bullet's first span swings about the frame's Z and its second about Y, which
                    // follows swingAxis, so a goes second. Only the upper legs (60 and 30) would
                    // show a mix-up, as the other cones have equal spans.
                    c->setLimit(glm::radians(l.b), glm::radians(l.a), glm::radians(l.c));
                    joints.push_back(std::move(c));
                }
                // True turns off collision between the two linked bodies, so neighbours don't push
                // each other apart as the joint bends.
                world.addConstraint(joints.back().get(), true);
            }
        }
    }
    // The world holds raw pointers and outlives the vectors, which are declared after it and so
    // destroyed first. Joints go before the bodies they refer to.
    ~Raw() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    void frame() {
        if (steps++ % kRepose == 0) {
            for (size_t i = 1; i < bodies.size(); ++i) {
                btRigidBody& b = *bodies[i];
                b.setWorldTransform(start[i - 1]);
                b.setInterpolationWorldTransform(start[i - 1]);
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
                // Bodies that settled may have been put to sleep, and without waking they would
                // hang in the air at their starting pose.
                b.activate(true);
            }
        }
        // Zero substeps makes Bullet take one step of exactly kDt instead of dividing it into its
        // default 1/60 s steps.
        world.stepSimulation(kDt, 0);
    }
};

const btVector3 kCastFrom(0, 2, -20);
// Unit length, so a hit fraction times the cast length is a distance. The slight slope takes the
// ray past the first row, at z = -3.75, near x = 0.33 and y = 2.16.
const btVector3 kCastDir = btVector3(0.02f, 0.01f, 1).normalized();

}  // namespace

int main() {
    bool ok = true;
    {
        // The cast first, on the untouched starting poses, which both worlds share exactly.
        Ours ours;
        Raw raw;
        const pl::Ray ray{{kCastFrom.x(), kCastFrom.y(), kCastFrom.z()}, {kCastDir.x(), kCastDir.y(), kCastDir.z()}};
        pl::RaycastHit hit;
        float oursDistance = 0, rawDistance = 0;
        ok &= bench::compare(
            "sphere_cast",
            [&] {
                pl::Physics::sphereCast(ray, 0.15f, hit);
                oursDistance = hit.distance;
            },
            [&] {
                const btSphereShape sphere(0.15f);
                const btTransform from(btQuaternion::getIdentity(), kCastFrom);
                const btTransform to(btQuaternion::getIdentity(), kCastFrom + kCastDir * pl::Physics::kMaxCastDistance);
                btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
                raw.world.convexSweepTest(&sphere, from, to, cb);
                rawDistance = cb.m_closestHitFraction * pl::Physics::kMaxCastDistance;
            },
            1.25, 5, 0.2);
        // The last cast of each side is checked. A miss fails as well, since a ratio between casts
        // that hit nothing, or different things, would mean little.
        if (!hit.collider || std::abs(oursDistance - rawDistance) > 1e-3f) {
            std::printf("sphere_cast: the worlds disagree (ours %.4f, raw %.4f)\n", oursDistance, rawDistance);
            ok = false;
        }

        // Runs even when the cast has failed, so both measurements are made.
        ok &= bench::compare(
            "physics_step", [&] { ours.frame(); }, [&] { raw.frame(); }, 1.05, 7, 0.5);
    }
    return ok ? 0 : 1;
}
