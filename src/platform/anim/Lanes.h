#pragma once
// Eight of a kind at once: each float lane of F belongs to one rig, so one vector instruction takes the
// same step of the IK solve for eight characters. Vec and Quat hold one vector or quaternion per lane;
// branches become masks and selects. A function built for AVX keeps F in one register; elsewhere the
// compiler splits it into two SSE halves.
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every helper is forced inline: the solve is built twice (for AVX and not), and a call left out of line
// would pass an eight-float vector between the two builds' conventions.
#define PL_LANE inline __attribute__((always_inline))

namespace pl::lanes {

constexpr int kLanes = 8;
using F = float __attribute__((vector_size(32)));
using Mask = int32_t __attribute__((vector_size(32)));  ///< all bits set in a lane where true
using F4 = float __attribute__((vector_size(16)));      ///< half of F, or one rig's xyzw

PL_LANE F4 low(F v) { return __builtin_shufflevector(v, v, 0, 1, 2, 3); }
PL_LANE F4 high(F v) { return __builtin_shufflevector(v, v, 4, 5, 6, 7); }
PL_LANE F join(F4 lo, F4 hi) { return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7); }

PL_LANE F splat(float v) { return F{v, v, v, v, v, v, v, v}; }
PL_LANE F select(Mask m, F a, F b) { return m ? a : b; }
PL_LANE bool lane(Mask m, int l) { return m[l] != 0; }
PL_LANE bool any(Mask m) {
#if defined(__SSE2__)
    const F f = reinterpret_cast<F>(m);
    return (_mm_movemask_ps(reinterpret_cast<__m128>(low(f))) | _mm_movemask_ps(reinterpret_cast<__m128>(high(f)))) !=
           0;
#else
    int32_t bits = 0;
    for (int l = 0; l < kLanes; ++l) bits |= m[l];
    return bits != 0;
#endif
}
PL_LANE F min(F a, F b) { return a < b ? a : b; }
PL_LANE F max(F a, F b) { return a > b ? a : b; }
PL_LANE F abs(F a) { return max(a, -a); }
PL_LANE F clamp(F v, float lo, float hi) { return min(max(v, splat(lo)), splat(hi)); }

PL_LANE F sqrt(F v) {
#if defined(__SSE2__)
    return join(reinterpret_cast<F4>(_mm_sqrt_ps(reinterpret_cast<__m128>(low(v)))),
                reinterpret_cast<F4>(_mm_sqrt_ps(reinterpret_cast<__m128>(high(v)))));
#else
    for (int l = 0; l < kLanes; ++l) v[l] = std::sqrt(v[l]);
    return v;
#endif
}

/// 1 / sqrt(v) to a few units in the last place: the estimate instruction and one Newton step.
PL_LANE F rsqrt(F v) {
#if defined(__SSE2__)
    const F y = join(reinterpret_cast<F4>(_mm_rsqrt_ps(reinterpret_cast<__m128>(low(v)))),
                     reinterpret_cast<F4>(_mm_rsqrt_ps(reinterpret_cast<__m128>(high(v)))));
    return y * (1.5f - 0.5f * v * y * y);
#else
    for (int l = 0; l < kLanes; ++l) v[l] = 1 / std::sqrt(v[l]);
    return v;
#endif
}

struct Vec {
    F x, y, z;
};
PL_LANE Vec splat(const glm::vec3& v) { return {splat(v.x), splat(v.y), splat(v.z)}; }
PL_LANE Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
PL_LANE Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
PL_LANE Vec operator*(const Vec& a, const Vec& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
PL_LANE Vec operator*(const Vec& a, F s) { return {a.x * s, a.y * s, a.z * s}; }
PL_LANE F dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
PL_LANE F length(const Vec& a) { return sqrt(dot(a, a)); }
PL_LANE Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
PL_LANE Vec select(Mask m, const Vec& a, const Vec& b) {
    return {select(m, a.x, b.x), select(m, a.y, b.y), select(m, a.z, b.z)};
}

struct Quat {
    F x, y, z, w;
};
PL_LANE Quat operator*(const Quat& a, const Quat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
PL_LANE Quat conjugate(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
PL_LANE F dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
PL_LANE Quat scaled(const Quat& q, F s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
PL_LANE Quat normalize(const Quat& q) { return scaled(q, rsqrt(dot(q, q))); }
/// v turned by the unit quaternion q.
PL_LANE Vec rotate(const Quat& q, const Vec& v) {
    const Vec u{q.x, q.y, q.z};
    const Vec t = cross(u, v) * splat(2);
    return v + t * q.w + cross(u, t);
}
/// q * (0, 0, 1), the way a bone faces, without multiplying by the zeros.
PL_LANE Vec forwardOf(const Quat& q) {
    return {2.f * (q.x * q.z + q.w * q.y), 2.f * (q.y * q.z - q.w * q.x), 1.f - 2.f * (q.x * q.x + q.y * q.y)};
}
PL_LANE Quat select(Mask m, const Quat& a, const Quat& b) {
    return {select(m, a.x, b.x), select(m, a.y, b.y), select(m, a.z, b.z), select(m, a.w, b.w)};
}

// Between rows (one rig's xyzw, as transforms keep their values) and lanes. Whole rows are loaded and
// shuffled in registers: writing lanes a float at a time to memory and reading them back as a vector
// would hold up each read until the narrow writes land.
PL_LANE F4 pack(const glm::vec3& v) { return F4{v.x, v.y, v.z, 0}; }
PL_LANE F4 pack(const glm::quat& q) { return F4{q.x, q.y, q.z, q.w}; }

struct Columns {
    F x, y, z, w;
};
/// Eight rows in, the x, y, z and w of all eight out: two 4x4 transposes, joined.
PL_LANE Columns transpose(const F4 (&rows)[kLanes]) {
    F4 c[2][4];
    for (int h = 0; h < 2; ++h) {
        const F4* r = rows + 4 * h;
        const F4 ab0 = __builtin_shufflevector(r[0], r[1], 0, 4, 1, 5),
                 cd0 = __builtin_shufflevector(r[2], r[3], 0, 4, 1, 5);
        const F4 ab1 = __builtin_shufflevector(r[0], r[1], 2, 6, 3, 7),
                 cd1 = __builtin_shufflevector(r[2], r[3], 2, 6, 3, 7);
        c[h][0] = __builtin_shufflevector(ab0, cd0, 0, 1, 4, 5);
        c[h][1] = __builtin_shufflevector(ab0, cd0, 2, 3, 6, 7);
        c[h][2] = __builtin_shufflevector(ab1, cd1, 0, 1, 4, 5);
        c[h][3] = __builtin_shufflevector(ab1, cd1, 2, 3, 6, 7);
    }
    return {join(c[0][0], c[1][0]), join(c[0][1], c[1][1]), join(c[0][2], c[1][2]), join(c[0][3], c[1][3])};
}
PL_LANE Vec toVec(const Columns& c) { return {c.x, c.y, c.z}; }
PL_LANE Quat toQuat(const Columns& c) { return {c.x, c.y, c.z, c.w}; }

// One lane in and out, for writing results back and for the rare steps taken lane by lane.
PL_LANE glm::quat lane(const Quat& q, int l) { return glm::quat(q.w[l], q.x[l], q.y[l], q.z[l]); }
PL_LANE void setLane(Quat& q, int l, const glm::quat& value) {
    q.x[l] = value.x;
    q.y[l] = value.y;
    q.z[l] = value.z;
    q.w[l] = value.w;
}

}  // namespace pl::lanes
