#include "platform/anim/HumanoidIK.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/anim/Lanes.h"
#include "platform/anim/Pose.h"
#include "platform/core/Transform.h"

// On x86 the solve is also built for AVX2 with FMA and picked at load time where the processor has them:
// then each eight-lane step is one instruction. Flattening inlines every helper into each build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define PL_WIDE_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define PL_WIDE_CLONES
#endif

namespace pl {
namespace {

using namespace lanes;

constexpr float kChestShare = 0.12f;  // of the look turn still to go when the chest's turn comes
constexpr float kNeckShare = 0.4f;
const float kMaxLook = glm::radians(kMaxLookDegrees);
const float kCosMaxLook = std::cos(kMaxLook);
const float kSinMaxLook = std::sin(kMaxLook);
constexpr float kMinLookDistance = 0.05f;  // nearer targets (inside the head) give no direction
const glm::vec3 kElbowHint = glm::normalize(glm::vec3(0, -0.5f, -1));  // in chest space: elbows fall back and down
static_assert(kLanes == kIKBatch);
constexpr float kTiny = 1e-12f;

// A bone's pose, local or world, composed as Transform composes rotations and lossy scale (no shear).
// The solve carries world poses along itself, so it never asks a transform for a value it has just dirtied.
struct Frame {
    Vec p;
    Quat r;
    Vec s;
};

PL_LANE Frame childOf(const Frame& parent, const Frame& local) {
    return {parent.p + rotate(parent.r, parent.s * local.p), parent.r * local.r, parent.s * local.s};
}

PL_LANE Vec normalizeOr(const Vec& v, const glm::vec3& fallback) {
    const F len2 = dot(v, v);
    return select(len2 > splat(kTiny), v * (1.f / sqrt(max(len2, splat(kTiny)))), splat(fallback));
}

// Shortest turn taking the direction of a onto that of b, given lengths = |a||b|: the half-angle quaternion,
// not yet normalised (callers normalise once, after any blend).
PL_LANE Quat halfTurn(const Vec& a, const Vec& b, F lengths) {
    const F d = dot(a, b);
    const Vec c = cross(a, b);
    const Quat q{c.x, c.y, c.z, lengths + d};
    const Mask opposite = d < -0.9999f * lengths;
    if (!any(opposite)) return q;
    const F zero = splat(0);
    Vec axis{zero, -a.z, a.y};                                                       // x cross a
    axis = select(dot(axis, axis) < 1e-6f * dot(a, a), Vec{a.z, zero, -a.x}, axis);  // else y cross a
    axis = axis * (1.f / sqrt(max(dot(axis, axis), splat(kTiny))));
    return select(opposite, Quat{axis.x, axis.y, axis.z, zero}, q);
}

// Part of a turn q of any length: exact at share 1, a normalised blend from no turn below (cheap, and smooth
// for a share of a turn).
PL_LANE Quat partOf(const Quat& q, float share) {
    if (share >= 1) return normalize(q);
    const F len = sqrt(dot(q, q));
    return normalize(Quat{q.x * share, q.y * share, q.z * share, (1 - share) * len + share * q.w});
}

// The goals and the bones' local poses of up to eight rigs, one per lane. Unused lanes repeat the first
// rig with no weights, so every lane computes on real numbers.
struct Input {
    int count = 0;
    std::array<glm::quat*, kLanes> rotations;
    Frame root;
    std::array<Frame, kIKBoneCount> local;
    F lookWeight;
    Vec lookAt;
    F positionWeight[2], rotationWeight[2];
    Vec handAt[2];
    Quat handTurn[2];
};

// Nothing is placed under a hand, and its clip rotation is read only for a partial turn goal: of the
// hands only the position is gathered.
constexpr bool isHand(size_t b) { return b == index(HumanBone::HandL) || b == index(HumanBone::HandR); }

PL_LANE Input gather(std::span<const IKJob> jobs) {
    Input in;
    in.count = static_cast<int>(jobs.size());
    // Each rig's values first as rows (xyzw, as transforms keep them), lane by lane; then the rows are
    // transposed into lanes.
    constexpr size_t kRoot = kIKBoneCount, kGoal = kIKBoneCount + 1, kTurn = kIKBoneCount + 2;
    F4 rows[kIKBoneCount + 3][3][kLanes];
    float weights[5][kLanes];
    for (int l = 0; l < kLanes; ++l) {
        const bool live = l < in.count;
        const IKJob& job = jobs[live ? l : 0];
        in.rotations[l] = job.rotations;
        for (size_t b = 0; b < kIKBoneCount; ++b) {
            const Transform& t = *job.bones[b];
            rows[b][0][l] = pack(b == index(HumanBone::Pelvis) ? job.pelvisPosition : t.localPosition());
            if (isHand(b)) continue;
            rows[b][1][l] = pack(job.rotations[b]);
            rows[b][2][l] = pack(t.localScale());
        }
        const Transform* root = job.bones[index(HumanBone::Pelvis)]->parent();
        rows[kRoot][0][l] = pack(root ? root->position() : glm::vec3(0));
        rows[kRoot][1][l] = pack(root ? root->rotation() : glm::quat(1, 0, 0, 0));
        rows[kRoot][2][l] = pack(root ? root->lossyScale() : glm::vec3(1));
        const IKGoals& g = job.goals;
        rows[kGoal][0][l] = pack(g.lookPosition);
        rows[kGoal][1][l] = pack(g.hands[0].position);
        rows[kGoal][2][l] = pack(g.hands[1].position);
        rows[kTurn][0][l] = pack(g.hands[0].rotation);
        rows[kTurn][1][l] = pack(g.hands[1].rotation);
        const float on = live ? 1.f : 0.f;
        weights[0][l] = on * g.lookWeight;
        for (int side = 0; side < 2; ++side) {
            weights[1 + side][l] = on * g.hands[side].positionWeight;
            weights[3 + side][l] = on * g.hands[side].rotationWeight;
        }
    }
    const auto frame = [&rows](size_t b) __attribute__((always_inline)) {
        return Frame{toVec(transpose(rows[b][0])), toQuat(transpose(rows[b][1])), toVec(transpose(rows[b][2]))};
    };
    for (size_t b = 0; b < kIKBoneCount; ++b)
        if (isHand(b))
            in.local[b].p = toVec(transpose(rows[b][0]));
        else
            in.local[b] = frame(b);
    in.root = frame(kRoot);
    in.lookAt = toVec(transpose(rows[kGoal][0]));
    const auto lanesOf = [](const float* w) __attribute__((always_inline)) {
        F v;
        std::memcpy(&v, w, sizeof v);
        return v;
    };
    in.lookWeight = lanesOf(weights[0]);
    for (int side = 0; side < 2; ++side) {
        in.handAt[side] = toVec(transpose(rows[kGoal][1 + side]));
        in.handTurn[side] = toQuat(transpose(rows[kTurn][side]));
        in.positionWeight[side] = lanesOf(weights[1 + side]);
        in.rotationWeight[side] = lanesOf(weights[3 + side]);
    }
    return in;
}

// Where the face should point: at the target, or short of it by the weight and by the neck's limit.
PL_LANE Vec lookDirection(const Vec& face, const Vec& want, F weight, Mask on) {
    const F cosAngle = dot(face, want);
    const Mask full = weight >= splat(1);
    Mask exact = full & (cosAngle >= splat(kCosMaxLook));
    if (!any(on & ~exact)) return want;
    F c = splat(kCosMaxLook), s = splat(kSinMaxLook);
    for (int l = 0; l < kLanes; ++l) {  // a partial weight scales the angle: trigonometry, lane by lane
        if (!lane(on, l) || lane(full, l)) continue;
        const float angle = std::acos(std::clamp(cosAngle[l], -1.f, 1.f));
        if (angle <= 1e-5f) {
            exact[l] = -1;
            continue;
        }
        const float limited = std::min(angle, kMaxLook) * weight[l];
        c[l] = std::cos(limited);
        s[l] = std::sin(limited);
    }
    const Vec axis = normalizeOr(cross(face, want), {0, 1, 0});
    return select(exact, want, face * c + cross(axis, face) * s + axis * (dot(axis, face) * (1.f - c)));
}

// Chest, neck and head each take their share of the turn still to go toward the aim. Returns the lanes
// it turned; in those the chest is the turned one and turned[] holds the three bones' new local rotations.
PL_LANE Mask lookAt(const Input& in, const Frame& spine, Frame& chest, Quat turned[3]) {
    Frame neck = childOf(chest, in.local[index(HumanBone::Neck)]);
    Frame head = childOf(neck, in.local[index(HumanBone::Head)]);
    const Vec face0 = forwardOf(head.r);
    const Vec toTarget = in.lookAt - head.p;
    const F dist2 = dot(toTarget, toTarget);
    const F minDist2 = splat(kMinLookDistance * kMinLookDistance);
    const Mask on = (in.lookWeight > splat(0)) & (dist2 >= minDist2);
    if (!any(on)) return on;
    const F dist = sqrt(max(dist2, minDist2));
    const Vec dir = lookDirection(face0, toTarget * (1.f / dist), in.lookWeight, on);
    const Vec aim = head.p + dir * dist;

    // What hangs below a turned bone turns with it about its pivot.
    Quat q = partOf(halfTurn(face0, dir, splat(1)), kChestShare);
    const Quat chestR = q * chest.r;
    turned[0] = conjugate(spine.r) * chestR;
    neck.p = chest.p + rotate(q, neck.p - chest.p);
    neck.r = q * neck.r;
    head.p = chest.p + rotate(q, head.p - chest.p);
    head.r = q * head.r;

    Vec to = aim - head.p;
    q = partOf(halfTurn(forwardOf(head.r), to, length(to)), kNeckShare);
    neck.r = q * neck.r;
    turned[1] = conjugate(chestR) * neck.r;
    head.p = neck.p + rotate(q, head.p - neck.p);
    head.r = q * head.r;

    to = aim - head.p;
    q = normalize(halfTurn(forwardOf(head.r), to, length(to)));
    turned[2] = conjugate(neck.r) * (q * head.r);
    chest.r = select(on, chestR, chest.r);
    return on;
}

// One arm's two-bone solve toward its hand goal, then the hand's rotation; new local rotations of the
// lanes in bends (upper and lower arm) and turnsHand (hand).
struct ArmResult {
    Mask bends{}, turnsHand{};
    Quat upper, lower, hand;
};

PL_LANE ArmResult solveArm(const Input& in, const Frame& chest, HumanBone upperBone, int side) {
    const Frame& lu = in.local[index(upperBone)];
    const Frame& ll = in.local[index(upperBone) + 1];
    const Frame& lh = in.local[index(upperBone) + 2];
    const F weight = in.positionWeight[side];
    ArmResult out;
    Quat ru = chest.r * lu.r;  // world rotations of the upper arm and the forearm
    Quat rl = ru * ll.r;
    const Mask hasGoal = weight > splat(0);
    if (any(hasGoal)) {
        const Vec su = chest.s * lu.s;
        const Vec a = chest.p + rotate(chest.r, chest.s * lu.p);
        const Vec ab = rotate(ru, su * ll.p);
        const Vec bc = rotate(rl, su * ll.s * lh.p);
        const Vec reach = a + ab + bc;
        const Vec target = reach + (in.handAt[side] - reach) * weight;
        const F l1 = length(ab), l2 = length(bc);
        const Vec toTarget = target - a;
        const F d2 = dot(toTarget, toTarget);
        const F d = sqrt(d2);
        const F eps = splat(1e-5f);
        out.bends = hasGoal & (d > eps) & (l1 > eps) & (l2 > eps);
        if (any(out.bends)) {
            const Vec dir = toTarget * (1.f / max(d, eps));
            // Out of reach the arm is straight: exactly, not by a law of cosines rounding near 1.
            const F dc = max(d, abs(l1 - l2) + 1e-4f);
            const F cosA =
                select(d >= l1 + l2, splat(1), clamp((l1 * l1 + dc * dc - l2 * l2) / (2.f * max(l1, eps) * dc), -1, 1));
            // Keep the bend plane the clip gave the elbow; a straight arm takes the hint.
            Vec pole = ab - toTarget * (dot(ab, toTarget) / max(d2, splat(kTiny)));  // from toTarget: no 1 / d
            const Mask straight = dot(pole, pole) < 1e-6f * l1 * l1;
            if (any(straight)) {
                const Vec hint = rotate(chest.r, splat(kElbowHint));
                pole = select(straight, hint - dir * dot(hint, dir), pole);
            }
            pole = normalizeOr(pole, {0, -1, 0});
            const Vec toElbow = dir * cosA + pole * sqrt(max(1.f - cosA * cosA, splat(0)));  // dir, pole square
            const Quat q1 = normalize(halfTurn(ab, toElbow, l1));
            const Quat bentUpper = q1 * ru;
            out.upper = conjugate(chest.r) * bentUpper;
            // Then the forearm from the new elbow onto the target.
            const Vec toHand = target - (a + toElbow * l1);
            const Quat q2 = normalize(halfTurn(rotate(q1, bc), toHand, l2 * length(toHand)));
            const Quat bentLower = q2 * (q1 * rl);
            out.lower = conjugate(bentUpper) * bentLower;
            rl = select(out.bends, bentLower, rl);
        }
    }
    // The hand's rotation blends toward the goal's; at full weight the goal is the answer, no slerp.
    const F turnWeight = in.rotationWeight[side];
    out.turnsHand = turnWeight > splat(0);
    if (any(out.turnsHand)) {
        Quat want = in.handTurn[side];
        const Mask partial = out.turnsHand & (turnWeight < splat(1));
        if (any(partial)) {
            Quat handLocal = rl;  // any unit values for the lanes not blended
            for (int l = 0; l < in.count; ++l)
                if (lane(partial, l)) setLane(handLocal, l, in.rotations[l][index(upperBone) + 2]);
            const Quat clipHand = rl * handLocal;
            for (int l = 0; l < kLanes; ++l)
                if (lane(partial, l))
                    setLane(want, l, glm::slerp(lane(clipHand, l), lane(in.handTurn[side], l), turnWeight[l]));
        }
        out.hand = conjugate(rl) * want;
    }
    return out;
}

// Sets bone b of the lanes in `which` to their rotations: products of unit rotations, so of unit length.
PL_LANE void write(const Input& in, HumanBone b, const Quat& unit, Mask which) {
    if (!any(which)) return;
    for (int l = 0; l < in.count; ++l)
        if (lane(which, l)) in.rotations[l][index(b)] = lane(unit, l);
}

// Up to eight rigs, one per lane.
PL_WIDE_CLONES __attribute__((flatten)) void solveLanes(std::span<const IKJob> jobs) {
    const Input in = gather(jobs);
    const Frame pelvis = childOf(in.root, in.local[index(HumanBone::Pelvis)]);
    const Frame spine = childOf(pelvis, in.local[index(HumanBone::Spine)]);
    Frame chest = childOf(spine, in.local[index(HumanBone::Chest)]);
    Quat looked[3];
    const Mask looks = lookAt(in, spine, chest, looked);
    write(in, HumanBone::Chest, looked[0], looks);
    write(in, HumanBone::Neck, looked[1], looks);
    write(in, HumanBone::Head, looked[2], looks);
    for (int side = 0; side < 2; ++side) {
        const HumanBone upper = side == 0 ? HumanBone::UpperArmL : HumanBone::UpperArmR;
        const ArmResult arm = solveArm(in, chest, upper, side);
        write(in, upper, arm.upper, arm.bends);
        write(in, static_cast<HumanBone>(index(upper) + 1), arm.lower, arm.bends);
        write(in, static_cast<HumanBone>(index(upper) + 2), arm.hand, arm.turnsHand);
    }
}

}  // namespace

bool IKGoals::any() const {
    return lookWeight > 0 || hands[0].positionWeight > 0 || hands[0].rotationWeight > 0 ||
           hands[1].positionWeight > 0 || hands[1].rotationWeight > 0;
}

void solveHumanoidIK(std::span<const IKJob> jobs) {
    for (size_t first = 0; first < jobs.size(); first += kLanes)
        solveLanes(jobs.subspan(first, std::min<size_t>(kLanes, jobs.size() - first)));
}

}  // namespace pl
