#include "platform/anim/HumanoidIK.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Pose.h"
#include "platform/core/Transform.h"

namespace pl {
namespace {

constexpr float kChestShare = 0.12f;  // of the look turn still to go when the chest's turn comes
constexpr float kNeckShare = 0.4f;
const float kCosMaxLook = std::cos(glm::radians(kMaxLookDegrees));
constexpr float kMinLookDistance = 0.05f;  // nearer targets (inside the head) give no direction
constexpr glm::vec3 kFace{0, 0, 1};
constexpr glm::vec3 kElbowHint{0, -0.5f, -1};  // in chest space: elbows fall back and down

// World pose of a bone, composed as Transform composes rotations and lossy scale (no shear).
struct Frame {
    glm::vec3 p{0};
    glm::quat r{1, 0, 0, 0};
    glm::vec3 s{1};
    const glm::vec3& position() const { return p; }
};

inline Frame compose(const Frame& parent, const Transform& t) {
    return {parent.p + parent.r * (parent.s * t.localPosition()), parent.r * t.localRotation(), parent.s * t.localScale()};
}

// Part of a rotation: exact at share 1, a normalised blend below (cheap, and smooth for a share of a turn).
glm::quat partOf(const glm::quat& q, float share) {
    if (share >= 1) return q;
    return glm::normalize(glm::quat(1 - share + share * q.w, share * q.x, share * q.y, share * q.z));
}

// Shortest rotation taking direction a onto direction b (both unit length).
glm::quat fromTo(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d < -0.9999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

glm::vec3 normalizeOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float len2 = glm::dot(v, v);
    return len2 > 1e-12f ? v / std::sqrt(len2) : fallback;
}

// Turns a bone in world space by q, keeping its parent, and refreshes its frame.
void turn(Transform& bone, const Frame& parent, Frame& frame, const glm::quat& q) {
    bone.setLocalRotation(glm::conjugate(parent.r) * (q * frame.r));
    frame = compose(parent, bone);
}

class Solver {
public:
    explicit Solver(std::span<Transform* const> bones) : b_(bones) {
        const Transform* root = at(HumanBone::Pelvis).parent();
        Frame base;
        if (root) base = {root->position(), root->rotation(), root->lossyScale()};
        f(HumanBone::Pelvis) = compose(base, at(HumanBone::Pelvis));
        refresh(HumanBone::Spine, HumanBone::Head);
    }

    void lookAt(float weight, const glm::vec3& target) {
        const glm::vec3 head0 = f(HumanBone::Head).position();
        const glm::vec3 face0 = normalizeOr(f(HumanBone::Head).r * kFace, kFace);
        const glm::vec3 toTarget = target - head0;
        const float dist = glm::length(toTarget);
        if (dist < kMinLookDistance) return;
        const glm::vec3 want = toTarget / dist;
        glm::vec3 dir = want;
        const float cosAngle = glm::dot(face0, want);
        if (weight < 1 || cosAngle < kCosMaxLook) {
            const float angle = std::acos(std::clamp(cosAngle, -1.f, 1.f));
            const float limited = std::min(angle, glm::radians(kMaxLookDegrees)) * weight;
            if (angle > 1e-5f) dir = glm::angleAxis(limited, normalizeOr(glm::cross(face0, want), {0, 1, 0})) * face0;
        }
        const glm::vec3 aim = head0 + dir * dist;

        const HumanBone steps[] = {HumanBone::Chest, HumanBone::Neck, HumanBone::Head};
        const float shares[] = {kChestShare, kNeckShare, 1};
        for (int i = 0; i < 3; ++i) {
            const Frame& head = f(HumanBone::Head);
            const glm::vec3 face = normalizeOr(head.r * kFace, kFace);
            const glm::vec3 to = normalizeOr(aim - head.position(), face);
            turn(at(steps[i]), f(parentOf(steps[i])), f(steps[i]), partOf(fromTo(face, to), shares[i]));
            if (steps[i] != HumanBone::Head) refresh(static_cast<HumanBone>(index(steps[i]) + 1), HumanBone::Head);
        }
    }

    void reach(HumanBone upper, const IKGoals::Hand& goal) {
        const HumanBone lower = static_cast<HumanBone>(index(upper) + 1);
        const HumanBone hand = static_cast<HumanBone>(index(upper) + 2);
        refresh(upper, hand);
        if (goal.positionWeight > 0) {
            const glm::vec3 a = f(upper).position(), b = f(lower).position(), c = f(hand).position();
            const glm::vec3 target = glm::mix(c, goal.position, goal.positionWeight);
            const float l1 = glm::length(b - a), l2 = glm::length(c - b);
            const glm::vec3 toTarget = target - a;
            const float d = glm::length(toTarget);
            if (d > 1e-5f && l1 > 1e-5f && l2 > 1e-5f) {
                const glm::vec3 dir = toTarget / d;
                const float dc = std::clamp(d, std::abs(l1 - l2) + 1e-4f, l1 + l2);
                const float cosA = std::clamp((l1 * l1 + dc * dc - l2 * l2) / (2 * l1 * dc), -1.f, 1.f);
                // Keep the bend plane the clip gave the elbow; a straight arm takes the hint.
                glm::vec3 pole = (b - a) - dir * glm::dot(b - a, dir);
                if (glm::dot(pole, pole) < 1e-6f * l1 * l1) {
                    const glm::vec3 hint = f(HumanBone::Chest).r * glm::normalize(kElbowHint);
                    pole = hint - dir * glm::dot(hint, dir);
                }
                pole = normalizeOr(pole, glm::vec3(0, -1, 0));
                const glm::vec3 elbow = a + dir * (l1 * cosA) + pole * (l1 * std::sqrt(1 - cosA * cosA));
                turn(at(upper), f(HumanBone::Chest), f(upper), fromTo(glm::normalize(b - a), glm::normalize(elbow - a)));
                refresh(lower, hand);
                const glm::vec3 e = f(lower).position();
                const glm::vec3 forearm = normalizeOr(f(hand).position() - e, dir);
                turn(at(lower), f(upper), f(lower), fromTo(forearm, normalizeOr(target - e, forearm)));
                if (goal.rotationWeight > 0) refresh(hand, hand);
            }
        }
        if (goal.rotationWeight > 0) {
            const glm::quat want = glm::slerp(f(hand).r, goal.rotation, goal.rotationWeight);
            turn(at(hand), f(lower), f(hand), want * glm::conjugate(f(hand).r));
        }
    }

private:
    Transform& at(HumanBone b) const { return *b_[index(b)]; }
    Frame& f(HumanBone b) { return frames_[index(b)]; }
    // Recomputes frames first..last (a run of bones, each hanging from its parent already fresh).
    void refresh(HumanBone first, HumanBone last) {
        for (size_t i = index(first); i <= index(last); ++i) {
            const auto bone = static_cast<HumanBone>(i);
            frames_[i] = compose(f(parentOf(bone)), at(bone));
        }
    }

    std::span<Transform* const> b_;
    std::array<Frame, kHumanBoneCount> frames_;
};

}  // namespace

bool IKGoals::any() const {
    return lookWeight > 0 || hands[0].positionWeight > 0 || hands[0].rotationWeight > 0 || hands[1].positionWeight > 0 ||
           hands[1].rotationWeight > 0;
}

void solveHumanoidIK(std::span<Transform* const> bones, const IKGoals& goals) {
    Solver solver(bones);
    if (goals.lookWeight > 0) solver.lookAt(goals.lookWeight, goals.lookPosition);
    const HumanBone uppers[] = {HumanBone::UpperArmL, HumanBone::UpperArmR};
    for (size_t i = 0; i < 2; ++i)
        if (goals.hands[i].positionWeight > 0 || goals.hands[i].rotationWeight > 0) solver.reach(uppers[i], goals.hands[i]);
}

}  // namespace pl
