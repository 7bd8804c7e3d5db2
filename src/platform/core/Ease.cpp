/*
 * Turns progress into eased progress, either by a formula picked from the Ease enum or by
 * interpolating a Curve's sorted keys. The named curves clamp their input first, and the bounce
 * family is built from one helper by mirroring and halving. Text names reach the enum through a
 * table that easeFromName searches.
 */
#include "platform/core/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pl {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness. Each later branch shifts t to the middle of its arc, then
// adds the height of that arc's lowest point. For t = 0.5 the second applies: t becomes about
// -0.0455, and 0.015625 + 0.75 gives 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

struct Named {
    std::string_view name;
    Ease ease;
};
// An ease left out of this table still evaluates but cannot be found by name.
constexpr Named kNames[] = {
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},         {"InOutExpo", Ease::InOutExpo},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};
}  // namespace

float evaluate(Ease ease, float t) {
    // Only the input is clamped. Back and elastic curves leave 0..1 on purpose: InBack at 0.5 is
    // about -0.088.
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        // The power alone would give about 0.001 at 0, so the end is set exactly; the other
        // exponential and elastic cases do likewise.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack: {
            // The larger overshoot makes up for each half being scaled down; both halves meet at
            // 0.5.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const float c = (2 * kPi) / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625) /
        // 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which acts as linear.
    return t;
}

// The match is exact, case included; on failure out keeps its old value.
bool easeFromName(std::string_view name, Ease& out) {
    for (const auto& n : kNames)
        if (n.name == name) {
            out = n.ease;
            return true;
        }
    return false;
}

Curve::Curve(std::vector<std::pair<float, float>> keys) : keys_(std::move(keys)) {
    // Pairs sort by time, then value, so callers may pass keys in any order.
    std::sort(keys_.begin(), keys_.end());
}

float Curve::evaluate(float t) const {
    // With no keys the curve is the identity, and t is not clamped.
    if (keys_.empty()) return t;
    if (t <= keys_.front().first) return keys_.front().second;
    if (t >= keys_.back().first) return keys_.back().second;
    // The returns above leave t strictly between the first and last key times, so hi and the key
    // before it both exist. Keys (0, 0) and (1, 10) at t = 0.25 give f = 0.25 and a result of 2.5.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const std::pair<float, float>& k) { return v < k.first; });
    auto lo = hi - 1;
    const float span = hi->first - lo->first;
    const float f = span > 0 ? (t - lo->first) / span : 0;
    return lo->second + (hi->second - lo->second) * f;
}

}  // namespace pl
