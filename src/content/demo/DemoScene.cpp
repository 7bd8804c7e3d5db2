/*
 * Fills the scene with a small still life for checking rendering: camera, sun, ground, four
 * coloured solids and a looping particle fountain. Everything is placed by fixed numbers, with no
 * settings file and no state kept between calls. The solids share one helper, while the ground is
 * set up separately because it alone turns its shadow casting off.
 */
#include "content/demo/DemoScene.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {
// The position is the shape's centre, so a height must allow for the scale: the box, 1.2 high,
// sits at y 0.6 to rest on the ground at y 0.
void solidShape(pl::PrimitiveType type, const char* name, glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
    pl::GameObject& go = pl::createPrimitive(type, name);
    go.transform().setPosition(position);
    go.transform().setLocalScale(scale);
    go.getComponent<pl::MeshRenderer>()->material().color = color;
}
}  // namespace

void buildDemoScene(pl::Scene&) {
    pl::GameObject& cam = pl::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 4.5f, -9});
    // Must follow setPosition, since the turn is computed from where the camera stands.
    cam.transform().lookAt({0, 0.8f, 0});
    cam.addComponent<pl::Camera>().fieldOfView = 55;

    pl::GameObject& sun = pl::GameObject::create("Directional Light");
    sun.transform().setEulerAngles(
        {50, 60, 0});  // from the front left: lit faces toward the camera, shadows to the right
    sun.addComponent<pl::Light>();

    pl::GameObject& ground = pl::createPrimitive(pl::PrimitiveType::Plane, "Ground");
    ground.transform().setLocalScale({20, 1, 20});
    ground.getComponent<pl::MeshRenderer>()->material().color = {0.55f, 0.72f, 0.45f, 1};
    ground.getComponent<pl::MeshRenderer>()->castShadows = false;

    solidShape(pl::PrimitiveType::Box, "Box", {-2.2f, 0.6f, 0.5f}, glm::vec3(1.2f), {0.9f, 0.3f, 0.25f, 1});
    solidShape(pl::PrimitiveType::Sphere, "Sphere", {0, 1.2f, 0}, glm::vec3(1.6f), {0.95f, 0.95f, 0.95f, 1});
    solidShape(pl::PrimitiveType::Capsule, "Capsule", {2.2f, 1.f, 0.3f}, glm::vec3(0.8f, 1.f, 0.8f), {0.95f, 0.8f, 0.2f, 1});
    solidShape(pl::PrimitiveType::Cylinder, "Cylinder", {1.f, 0.75f, 3.f}, glm::vec3(1.f, 0.75f, 1.f),
          {0.3f, 0.5f, 0.9f, 1});

    pl::GameObject& fountain = pl::GameObject::create("Fountain");
    fountain.transform().setPosition({-1.2f, 0.1f, 4.f});
    auto& ps = fountain.addComponent<pl::ParticleSystem>();
    // A short looping cycle makes separate bursts read as a steady jet: 12 particles every 0.25 s
    // is about 48 a second.
    ps.looping = true;
    ps.duration = 0.25f;
    ps.burstCount = 12;
    ps.startSpeed = 4.5f;
    ps.spread = 20;
    ps.startColor = {1.f, 0.9f, 0.5f, 1};
    // The end alpha of 0 lets particles fade out instead of vanishing at full strength.
    ps.endColor = {1.f, 0.4f, 0.2f, 0};
}

}  // namespace content
