// Stepping and casting must not allocate once a scene has settled into its routine.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsScene.h"
#include "platform/physics/Joint.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PL_COUNT_ALLOCATIONS 0  // the sanitizers own operator new
#else
#define PL_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

#if PL_COUNT_ALLOCATIONS
namespace {
// Out of line so the compiler does not pair a visible malloc with operator delete and warn.
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
#endif

namespace {

using namespace pl;

class SteadyState : public pltest::PhysicsTest {};

struct CountContacts : Component {
    int n = 0;
    void OnCollisionEnter(const Collision&) override { ++n; }
};

TEST_F(SteadyState, StepsAndCastsAllocateNothing) {
    if (!PL_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under sanitizers";
    auto& heard = pltest::makeGround(0).addComponent<CountContacts>();
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        Rigidbody& rb = pltest::makeBall({static_cast<float>(i) * 0.3f, 1 + static_cast<float>(i) * 1.1f, 0}, 0.5f);
        if (previous) {
            auto& j = rb.gameObject().addComponent<ConeTwistJoint>();
            j.setAnchor({0, -0.55f, 0});
            j.setConnectedBody(previous);
        }
        previous = &rb;
    }
    Rigidbody& mover = pltest::makeBox({5, 0.5f, 0}, glm::vec3(1), "Mover");
    mover.setKinematic(true);
    runFor(1);

    PhysicsWorld& world = PhysicsWorld::instance();
    RaycastHit hit;
    const long before = gAllocations.load();
    for (int i = 0; i < 100; ++i) {
        mover.transform().setPosition({5, 0.5f + 0.01f * static_cast<float>(i), 0});
        world.onFixedStep(0.02f);
        Physics::sphereCast(Ray{{0, 10, -10}, {0, -0.5f, 1}}, 0.15f, hit);
        Physics::raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, Physics::layerBit(0));
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_TRUE(hit.collider);
    EXPECT_GT(heard.n, 0);
}

}  // namespace
