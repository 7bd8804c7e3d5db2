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

// One arm's two-bone solve toward its hand goal, in stages. The solve runs each stage for both arms before
// the next, so the processor works through the two arms' chains of square roots side by side.
class ArmSolve {
public:
    // Reads the arm's pose under the fresh chest and places the target.
    ArmSolve(std::span<Transform* const> bones, const Frame& chest, HumanBone upper, const IKGoals::Hand& goal)
        : tu_(*bones[index(upper)]), tl_(*bones[index(upper) + 1]), th_(*bones[index(upper) + 2]), chest_(chest),
          goal_(goal) {
        if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) return;
        ru_ = chest.r * tu_.localRotation();
        rl_ = ru_ * tl_.localRotation();
        if (goal.positionWeight <= 0) return;
        const glm::vec3 su = chest.s * tu_.localScale();
        a_ = chest.p + chest.r * (chest.s * tu_.localPosition());
        ab_ = ru_ * (su * tl_.localPosition());
        bc_ = rl_ * (su * tl_.localScale() * th_.localPosition());
        target_ = glm::mix(a_ + ab_ + bc_, goal.position, goal.positionWeight);
        l1_ = glm::length(ab_);
        l2_ = glm::length(bc_);
        toTarget_ = target_ - a_;
        d2_ = glm::dot(toTarget_, toTarget_);
        d_ = std::sqrt(d2_);
        bends_ = d_ > 1e-5f && l1_ > 1e-5f && l2_ > 1e-5f;
    }

    // Turns the upper arm so the elbow lies where both bones just meet the target.
    void bendUpper() {
        if (!bends_) return;
        const glm::vec3 dir = toTarget_ * (1 / d_);
        // Out of reach the arm is straight: exactly, not by a law of cosines rounding near 1.
        const float dc = std::max(d_, std::abs(l1_ - l2_) + 1e-4f);
        const float cosA =
            d_ >= l1_ + l2_ ? 1 : std::clamp((l1_ * l1_ + dc * dc - l2_ * l2_) / (2 * l1_ * dc), -1.f, 1.f);
        // Keep the bend plane the clip gave the elbow; a straight arm takes the hint.
        glm::vec3 pole = ab_ - toTarget_ * (glm::dot(ab_, toTarget_) / d2_);  // from toTarget: no wait for 1 / d
        if (glm::dot(pole, pole) < 1e-6f * l1_ * l1_) {
            const glm::vec3 hint = chest_.r * kElbowHint;
            pole = hint - dir * glm::dot(hint, dir);
        }
        pole = normalizeOr(pole, glm::vec3(0, -1, 0));
        toElbow_ = dir * cosA + pole * std::sqrt(1 - cosA * cosA);  // unit: dir and pole are square
        q1_ = glm::normalize(halfTurn(ab_, toElbow_, l1_));
        ru_ = turn(tu_, chest_.r, ru_, q1_);
        rl_ = q1_ * rl_;
    }

    // Turns the forearm from the new elbow onto the target.
    void aimLower() {
        if (!bends_) return;
        const glm::vec3 toHand = target_ - (a_ + toElbow_ * l1_);
        rl_ = turn(tl_, ru_, rl_, glm::normalize(halfTurn(q1_ * bc_, toHand, l2_ * glm::length(toHand))));
    }

    // Blends the hand's rotation toward the goal's; at full weight the goal is the answer, no slerp.
    void turnHand() {
        const float w = goal_.rotationWeight;
        if (w <= 0) return;
        const glm::quat want = w >= 1 ? goal_.rotation : glm::slerp(rl_ * th_.localRotation(), goal_.rotation, w);
        th_.setLocalRotation(glm::conjugate(rl_) * want);
    }

private:
    Transform &tu_, &tl_, &th_;
    const Frame& chest_;
    const IKGoals::Hand& goal_;
    glm::quat ru_, rl_;  // world rotations of the upper arm and the forearm
    glm::vec3 a_{0}, ab_{0}, bc_{0}, target_{0}, toTarget_{0}, toElbow_{0};
    glm::quat q1_{1, 0, 0, 0};
    float l1_ = 0, l2_ = 0, d2_ = 0, d_ = 0;
    bool bends_ = false;  // a position goal and an arm and distance to solve with
};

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
    ArmSolve arms[] = {{bones, chest, HumanBone::UpperArmL, goals.hands[0]},
                       {bones, chest, HumanBone::UpperArmR, goals.hands[1]}};
    for (ArmSolve& arm : arms) arm.bendUpper();
    for (ArmSolve& arm : arms) arm.aimLower();
    for (ArmSolve& arm : arms) arm.turnHand();
}

}  // namespace pl
