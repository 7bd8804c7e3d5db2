#pragma once
// Builders shared by the physics tests: a ground, balls, boxes and a contact recorder.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace pltest {

/// A static box whose top face is at y = topY.
inline pl::GameObject& makeGround(float topY = 0, const char* name = "Ground") {
    auto& go = pl::GameObject::create(name);
    go.transform().setPosition({0, topY - 0.5f, 0});
    go.addComponent<pl::BoxCollider>(glm::vec3(40, 1, 40));
    return go;
}

inline pl::Rigidbody& makeBall(const glm::vec3& at, float radius = 0.5f, float mass = 1, const char* name = "Ball") {
    auto& go = pl::GameObject::create(name);
    go.transform().setPosition(at);
    go.addComponent<pl::SphereCollider>(radius);
    auto& rb = go.addComponent<pl::Rigidbody>();
    rb.setMass(mass);
    return rb;
}

inline pl::Rigidbody& makeBox(const glm::vec3& at, const glm::vec3& size, const char* name = "Box") {
    auto& go = pl::GameObject::create(name);
    go.transform().setPosition(at);
    go.addComponent<pl::BoxCollider>(size);
    return go.addComponent<pl::Rigidbody>();
}

/// Records every OnCollisionEnter its object receives.
struct ContactLog : pl::Component {
    struct Entry {
        std::string other;
        std::string tag;
        int layer;
        bool otherHasBody;
        glm::vec3 point, normal, relativeVelocity;
    };
    std::vector<Entry> entries;
    void OnCollisionEnter(const pl::Collision& c) override {
        entries.push_back(
            {c.gameObject->name(), c.tag(), c.layer, c.rigidbody != nullptr, c.point, c.normal, c.relativeVelocity});
    }
    int count(const std::string& other) const {
        int n = 0;
        for (auto& e : entries) n += e.other == other;
        return n;
    }
};

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pl::PhysicsWorld::instance();
    }
    /// One frame of the fixture is exactly one physics step.
    void steps(int n) { runFrames(n); }
};

}  // namespace pltest
