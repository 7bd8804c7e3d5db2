#pragma once
// Private to the physics module: contact "enter" detection. Bullet reports touching pairs each step;
// a pair present now but not in the previous step has begun, and both objects hear of it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"

class btCollisionDispatcher;

namespace pl {
class Collider;
namespace phys {

class ContactTracker {
public:
    ContactTracker();
    /// After a step: collects the pairs that began touching, then raises OnCollisionEnter on both sides.
    void update(btCollisionDispatcher& dispatcher);

private:
    struct Touching {
        uint64_t key;
        int manifold;
        bool operator<(const Touching& o) const { return key < o.key; }
    };
    struct Began {
        Ref<Collider> a, b;
        glm::vec3 point, normalOnA, velocityA, velocityB;
    };
    void raise(const Began& e, bool sideA);

    std::vector<Touching> touching_;
    std::vector<uint64_t> previous_, next_;
    std::vector<Began> began_;
};

}  // namespace phys
}  // namespace pl
