#include "platform/anim/HumanoidIK.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Pose.h"
#include "platform/core/Transform.h"

namespace pl {
namespace {

constexpr float kChestShare = 0.12f;  // of the look turn still to go when the chest's turn comes
constexpr float kNeckShare = 0.4f;
const float kMaxLook = glm::radians(kMaxLookDegrees);
const float kCosMaxLook = std::cos(kMaxLook);
const float kSinMaxLook = std::sin(kMaxLook);
constexpr float kMinLookDistance = 0.05f;  // nearer targets (inside the head) give no direction
const glm::vec3 kElbowHint = glm::normalize(glm::vec3(0, -0.5f, -1));  // in chest space: elbows fall back and down

// World pose of a bone, composed as Transform composes rotations and lossy scale (no shear). The solve
// carries these along itself, so it never asks a transform for a world value it has just dirtied.
struct Frame {
    glm::vec3 p{0};
    glm::quat r{1, 0, 0, 0};
    glm::vec3 s{1};
};

// The helpers are inline: the solve is a chain of small steps, and calls between them cost more than the steps.
inline Frame childOf(const Frame& parent, const Transform& t) {
    return {parent.p + parent.r * (parent.s * t.localPosition()), parent.r * t.localRotation(),
            parent.s * t.localScale()};
}

// r * (0, 0, 1), the way a bone faces, without multiplying by the zeros.
inline glm::vec3 faceOf(const glm::quat& r) {
    return {2 * (r.x * r.z + r.w * r.y), 2 * (r.y * r.z - r.w * r.x), 1 - 2 * (r.x * r.x + r.y * r.y)};
}

inline glm::vec3 normalizeOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float len2 = glm::dot(v, v);
    return len2 > 1e-12f ? v * (1 / std::sqrt(len2)) : fallback;
}

// Shortest turn taking the direction of a onto that of b, given lengths = |a||b|: the half-angle quaternion,
// not yet normalised (callers normalise once, after any blend).
inline glm::quat halfTurn(const glm::vec3& a, const glm::vec3& b, float lengths) {
    const float d = glm::dot(a, b);
    if (d < -0.9999f * lengths) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-6f * glm::dot(a, a)) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::quat(0, glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    return glm::quat(lengths + d, c.x, c.y, c.z);
}

// Part of a turn q of any length: exact at share 1, a normalised blend from no turn below (cheap, and smooth
// for a share of a turn).
inline glm::quat partOf(const glm::quat& q, float share) {
    if (share >= 1) return glm::normalize(q);
    const float len = glm::length(q);
    return glm::normalize(glm::quat((1 - share) * len + share * q.w, share * q.x, share * q.y, share * q.z));
}

// Gives a bone of world rotation r, under a parent of world rotation parent, the world turn q; returns the
// bone's new world rotation.
inline glm::quat turn(Transform& bone, const glm::quat& parent, const glm::quat& r, const glm::quat& q) {
    const glm::quat now = q * r;
    bone.setLocalRotation(glm::conjugate(parent) * now);
    return now;
}

// Where the face should point: at the target, or short of it by the weight and by the neck's limit.
glm::vec3 lookDirection(const glm::vec3& face, const glm::vec3& want, float weight) {
    const float cosAngle = glm::dot(face, want);
    if (weight >= 1 && cosAngle >= kCosMaxLook) return want;
    float c = kCosMaxLook, s = kSinMaxLook;
    if (weight < 1) {
        const float angle = std::acos(std::clamp(cosAngle, -1.f, 1.f));
        if (angle <= 1e-5f) return want;
        const float limited = std::min(angle, kMaxLook) * weight;
        c = std::cos(limited);
        s = std::sin(limited);
    }
    const glm::vec3 axis = normalizeOr(glm::cross(face, want), {0, 1, 0});
    return face * c + glm::cross(axis, face) * s + axis * (glm::dot(axis, face) * (1 - c));
}

// Chest, neck and head each take their share of the turn still to go toward the aim. Updates chest.
void lookAt(std::span<Transform* const> bones, const Frame& spine, Frame& chest, float weight,
            const glm::vec3& target) {
    Transform* const turned[] = {bones[index(HumanBone::Chest)], bones[index(HumanBone::Neck)],
                                 bones[index(HumanBone::Head)]};
    Frame chain[3] = {chest};
    chain[1] = childOf(chain[0], *turned[1]);
    chain[2] = childOf(chain[1], *turned[2]);
    Frame& head = chain[2];
    const glm::vec3 face0 = faceOf(head.r);
    const glm::vec3 toTarget = target - head.p;
    const float dist2 = glm::dot(toTarget, toTarget);
    if (dist2 < kMinLookDistance * kMinLookDistance) return;
    const float dist = std::sqrt(dist2);
    const glm::vec3 dir = lookDirection(face0, toTarget * (1 / dist), weight);
    const glm::vec3 aim = head.p + dir * dist;

    const float shares[] = {kChestShare, kNeckShare, 1};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 face = i == 0 ? face0 : faceOf(head.r);
        const glm::vec3 to = i == 0 ? dir : aim - head.p;
        const glm::quat q = partOf(halfTurn(face, to, i == 0 ? 1 : glm::length(to)), shares[i]);
        chain[i].r = turn(*turned[i], i == 0 ? spine.r : chain[i - 1].r, chain[i].r, q);
        // What hangs below turns with it about its pivot.
        for (int j = i + 1; j < 3; ++j) {
            chain[j].p = chain[i].p + q * (chain[j].p - chain[i].p);
            chain[j].r = q * chain[j].r;
        }
    }
    chest = chain[0];
}

// Bends the arm from upper so its hand reaches the goal, then turns the hand; the chest is fresh.
void reach(std::span<Transform* const> bones, const Frame& chest, HumanBone upper, const IKGoals::Hand& goal) {
    Transform& tu = *bones[index(upper)];
    Transform& tl = *bones[index(upper) + 1];
    Transform& th = *bones[index(upper) + 2];
    const glm::vec3 a = chest.p + chest.r * (chest.s * tu.localPosition());
    glm::quat ru = chest.r * tu.localRotation();
    const glm::vec3 su = chest.s * tu.localScale();
    glm::quat rl = ru * tl.localRotation();
    if (goal.positionWeight > 0) {
        const glm::vec3 ab = ru * (su * tl.localPosition());
        const glm::vec3 bc = rl * (su * tl.localScale() * th.localPosition());
        const glm::vec3 target = glm::mix(a + ab + bc, goal.position, goal.positionWeight);
        const float l1 = glm::length(ab), l2 = glm::length(bc);
        const glm::vec3 toTarget = target - a;
        const float d = glm::length(toTarget);
        if (d > 1e-5f && l1 > 1e-5f && l2 > 1e-5f) {
            const glm::vec3 dir = toTarget * (1 / d);
            // Out of reach the arm is straight: exactly, not by a law of cosines rounding near 1.
            const float dc = std::max(d, std::abs(l1 - l2) + 1e-4f);
            const float cosA =
                d >= l1 + l2 ? 1 : std::clamp((l1 * l1 + dc * dc - l2 * l2) / (2 * l1 * dc), -1.f, 1.f);
            // Keep the bend plane the clip gave the elbow; a straight arm takes the hint.
            glm::vec3 pole = ab - dir * glm::dot(ab, dir);
            if (glm::dot(pole, pole) < 1e-6f * l1 * l1) {
                const glm::vec3 hint = chest.r * kElbowHint;
                pole = hint - dir * glm::dot(hint, dir);
            }
            pole = normalizeOr(pole, glm::vec3(0, -1, 0));
            const glm::vec3 toElbow = dir * cosA + pole * std::sqrt(1 - cosA * cosA);  // unit: dir and pole are square
            const glm::quat q1 = glm::normalize(halfTurn(ab, toElbow, l1));
            ru = turn(tu, chest.r, ru, q1);
            rl = q1 * rl;
            const glm::vec3 e = a + toElbow * l1;
            const glm::vec3 toHand = target - e;
            rl = turn(tl, ru, rl, glm::normalize(halfTurn(q1 * bc, toHand, l2 * glm::length(toHand))));
        }
    }
    if (goal.rotationWeight > 0) {
        // At full weight the goal is the answer; slerp only for a blend.
        const glm::quat want = goal.rotationWeight >= 1
                                   ? goal.rotation
                                   : glm::slerp(rl * th.localRotation(), goal.rotation, goal.rotationWeight);
        th.setLocalRotation(glm::conjugate(rl) * want);
    }
}

}  // namespace

bool IKGoals::any() const {
    return lookWeight > 0 || hands[0].positionWeight > 0 || hands[0].rotationWeight > 0 || hands[1].positionWeight > 0 ||
           hands[1].rotationWeight > 0;
}

void solveHumanoidIK(std::span<Transform* const> bones, const IKGoals& goals) {
    const Transform* root = bones[index(HumanBone::Pelvis)]->parent();
    Frame base;
    if (root) base = {root->position(), root->rotation(), root->lossyScale()};
    const Frame pelvis = childOf(base, *bones[index(HumanBone::Pelvis)]);
    const Frame spine = childOf(pelvis, *bones[index(HumanBone::Spine)]);
    Frame chest = childOf(spine, *bones[index(HumanBone::Chest)]);
    if (goals.lookWeight > 0) lookAt(bones, spine, chest, goals.lookWeight, goals.lookPosition);
    const HumanBone uppers[] = {HumanBone::UpperArmL, HumanBone::UpperArmR};
    for (size_t i = 0; i < 2; ++i)
        if (goals.hands[i].positionWeight > 0 || goals.hands[i].rotationWeight > 0)
            reach(bones, chest, uppers[i], goals.hands[i]);
}

}  // namespace pl
