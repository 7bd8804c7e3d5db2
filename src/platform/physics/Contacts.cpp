/*
 * Turns Bullet's contact manifolds into OnCollisionEnter calls. Each update gathers the touching
 * pairs as sorted keys, walks them alongside the sorted keys of the previous step to find the new
 * ones, and stores those in began_. Only then does raise tell each side, so handlers run after the
 * manifolds have been read.
 */
#include "platform/physics/Contacts.h"

#include <algorithm>

#include "platform/physics/Collision.h"
#include "platform/physics/State.h"

namespace pl::phys {

// Room for a busy level up front, so pairs coming and going do not grow the lists mid-game.
ContactTracker::ContactTracker() {
    touching_.reserve(512);
    previous_.reserve(512);
    next_.reserve(512);
    began_.reserve(64);
}

void ContactTracker::update(btCollisionDispatcher& dispatcher) {
    touching_.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two bounding boxes overlap, so one without contact points
        // is not a touch.
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) continue;
        // Ids live in the Bullet objects themselves: no extra memory is touched for the many pairs.
        const int u0 = o0->getUserIndex(), u1 = o1->getUserIndex();
        // Bullet's default user index is -1, so objects that were not given a positive id drop out
        // here.
        if (u0 <= 0 || u1 <= 0) continue;
        // The smaller id goes in the upper half, so bodies 7 and 3 share one key in either order.
        const uint64_t lo = static_cast<uint64_t>(std::min(u0, u1)), hi = static_cast<uint64_t>(std::max(u0, u1));
        touching_.push_back({(lo << 32) | hi, i});
    }
    // Sorting puts duplicate keys side by side and lets the walk below pass through both lists
    // once.
    std::sort(touching_.begin(), touching_.end());

    next_.clear();
    began_.clear();
    // p only moves forward because both lists ascend. With 3 and 8 before and 3, 5 and 8 now, only
    // 5 has begun.
    size_t p = 0;
    for (size_t i = 0; i < touching_.size(); ++i) {
        const uint64_t key = touching_[i].key;
        if (!next_.empty() && next_.back() == key) continue;  // several manifolds for one pair
        // Remembered before the checks below, so a pair that is skipped there is not tried again
        // while it keeps touching.
        next_.push_back(key);
        while (p < previous_.size() && previous_[p] < key) ++p;
        if (p < previous_.size() && previous_[p] == key) continue;

        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(touching_[i].manifold);
        // Distance is negative when shapes overlap, so the smallest value is the deepest point.
        int deepest = 0;
        for (int c = 1; c < m->getNumContacts(); ++c)
            if (m->getContactPoint(c).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = c;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        const auto* b0 = static_cast<const Body*>(m->getBody0()->getUserPointer());
        const auto* b1 = static_cast<const Body*>(m->getBody1()->getUserPointer());
        Collider* c0 = colliderAt(*b0, pt.m_index0);
        Collider* c1 = colliderAt(*b1, pt.m_index1);
        if (!c0 || !c1) continue;
        began_.push_back({c0, c1, (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f,
                          toGlm(pt.m_normalWorldOnB), b0->velocityBefore, b1->velocityBefore});
    }
    // Swapping keeps the reserved memory of both lists.
    previous_.swap(next_);

    // Handlers may destroy or disable anything; every record is re-checked through its Refs.
    for (const Began& e : began_) {
        raise(e, true);
        raise(e, false);
    }
}

void ContactTracker::raise(const Began& e, bool sideA) {
    Collider* self = sideA ? e.a.get() : e.b.get();
    Collider* other = sideA ? e.b.get() : e.a.get();
    if (!self || !other) return;
    GameObject& go = self->gameObject();
    if (!go.activeInHierarchy()) return;
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.gameObject = &other->gameObject();
    c.transform = &other->transform();
    c.layer = c.gameObject->layer();
    c.point = e.point;
    // Bullet's normal points from B towards A, which already suits side A; side B needs it
    // reversed.
    c.normal = sideA ? e.normalOnA : -e.normalOnA;
    c.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;

    // Like the engine this mirrors, disabled components hear collisions too, so they can enable themselves.
    const Ref<GameObject> alive(go);
    const Ref<Collider> otherAlive(other);
    const auto& components = go.components();
    // The size is read again on each pass because a handler may add or remove components, and the
    // loop stops once either object is gone.
    for (size_t i = 0; alive && otherAlive && i < components.size(); ++i) {
        Component* comp = components[i].get();
        if (comp->hooks() & kHookCollision) comp->OnCollisionEnter(c);
    }
}

}  // namespace pl::phys
