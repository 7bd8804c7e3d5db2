/*
 * Makes the meshes seen on the arm and the fist. springMesh sweeps a small ring of vertices along
 * a helix and joins neighbouring rings with triangles, while the glove and the core come from
 * stock shapes. Each part goes through armPart, which hangs it under the given transform with one
 * material and no shadow, so scaling or moving that transform carries the parts along.
 */
#include "content/scene/PunchArmLooks.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/scene/PunchArm.h"
#include "platform/anim/PartMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr glm::vec4 kGlove{0.9f, 0.1f, 0.12f, 1};
constexpr glm::vec4 kCuff{0.97f, 0.95f, 0.9f, 1};
constexpr glm::vec4 kSpring{0.78f, 0.8f, 0.84f, 1};
constexpr glm::vec4 kCore{0.2f, 0.45f, 0.85f, 1};  // the sleeve's blue, as rubber
constexpr int kTurns = 28;                          // coils along the arm at rest length
constexpr float kCoilRadius = 0.04f, kWireRadius = 0.011f;

pl::MeshRenderer& armPart(pl::Transform& parent, const char* name, const std::shared_ptr<const pl::Mesh>& mesh,
                       const glm::vec3& at, const glm::vec3& euler, const glm::vec4& color) {
    pl::GameObject& go = pl::GameObject::create(name, &parent);
    go.transform().setLocalPosition(at);
    go.transform().setLocalEulerAngles(euler);
    auto& renderer = go.addComponent<pl::MeshRenderer>(mesh, std::vector<pl::Material>{{name, color, nullptr}});
    renderer.castShadows = false;
    return renderer;
}

/// A tube of kWireRadius wound kTurns times round the Z axis from 0 to length.
std::shared_ptr<const pl::Mesh> springMesh(float length) {
    constexpr int kPerTurn = 12, kSides = 6;
    // 28 × 12 = 336 segments, which need 337 rings and so 337 × 6 = 2022 vertices; the loop below
    // therefore runs to kSteps inclusive.
    constexpr int kSteps = kTurns * kPerTurn;
    std::vector<pl::Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, a = glm::two_pi<float>() * kTurns * t;
        const glm::vec3 center(kCoilRadius * std::cos(a), kCoilRadius * std::sin(a), length * t);
        const glm::vec3 in(-std::cos(a), -std::sin(a), 0);
        // The helix's derivative by t, made unit length. It is at right angles to the inward
        // vector, so the cross product below is unit length too and the ring stays round and
        // square to the wire.
        const glm::vec3 along = glm::normalize(glm::vec3(-std::sin(a) * kCoilRadius * glm::two_pi<float>() * kTurns,
                                                         std::cos(a) * kCoilRadius * glm::two_pi<float>() * kTurns,
                                                         length));
        const glm::vec3 side = glm::cross(along, in);
        for (int k = 0; k < kSides; ++k) {
            const float b = glm::two_pi<float>() * static_cast<float>(k) / kSides;
            const glm::vec3 n = std::cos(b) * in + std::sin(b) * side;
            vertices.push_back({center + kWireRadius * n, n, {t, static_cast<float>(k) / kSides}});
        }
    }
    // The sides wrap: k = 6 gives side 0 again, so at(1, 6) is vertex 6 and the tube closes.
    const auto at = [](int step, int k) { return static_cast<uint32_t>(step * kSides + (k % kSides)); };
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        // Swaps two corners when the face looks against the outward normal, so the calls below
        // need not keep a winding order.
        if (glm::dot(glm::cross(pb - pa, pc - pa), vertices[a].normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    for (int i = 0; i < kSteps; ++i)
        for (int k = 0; k < kSides; ++k) {
            triangle(at(i, k), at(i + 1, k), at(i + 1, k + 1));
            triangle(at(i, k), at(i + 1, k + 1), at(i, k + 1));
        }
    return std::make_shared<const pl::Mesh>("Spring", std::move(vertices), std::move(indices));
}

}  // namespace

void buildGlove(pl::Transform& hand) {
    using pl::PartShape;
    const auto ball = [](glm::vec3 size) { return pl::partMesh(PartShape::Sphere, size, glm::vec3(0)); };
    // Centred 0.01 forward with half its 0.16 depth ahead, the ball reaches 0.09 along +Z, just
    // kFistRadius.
    armPart(hand, "Glove", ball({0.15f, 0.13f, 0.16f}), {0, 0, 0.01f}, {0, 0, 0}, kGlove);
    // The thumb lies along the inner side, tip forward.
    armPart(hand, "Thumb", ball({0.05f, 0.055f, 0.1f}), {-0.066f, 0.02f, 0.0f}, {0, -18, 0}, kGlove);
    armPart(hand, "Cuff", pl::primitiveMesh(pl::PrimitiveType::Cylinder), {0, 0, -0.07f}, {90, 0, 0}, kCuff)
        .transform()
        .setLocalScale({0.095f, 0.03f, 0.095f});  // the unit cylinder is two high
}

void buildSpring(pl::Transform& arm, float length) {
    armPart(arm, "Spring", springMesh(length), {0, 0, 0}, {0, 0, 0}, kSpring);
    // The spring's mesh starts at the origin, but the core's is centred on it, hence the shift by
    // half the length; 90 degrees about X turns its long axis from Y to Z.
    armPart(arm, "Core", pl::partMesh(pl::PartShape::Capsule, {0.022f, length, 0}, glm::vec3(0)), {0, 0, length / 2},
         {90, 0, 0}, kCore);
}

}  // namespace content
