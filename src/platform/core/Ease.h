#pragma once
// Easing: named curves and sampled curves mapping progress 0..1 to eased progress.
#include <string_view>
#include <utility>
#include <vector>

namespace pl {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease every tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluate(Ease ease, float t);
/// "OutQuad", "InOutSine", …; false for an unknown name.
bool easeFromName(std::string_view name, Ease& out);

/// A curve sampled at keys (time, value), linear between keys and clamped outside them.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<std::pair<float, float>> keys);
    float evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<std::pair<float, float>> keys_;
};

}  // namespace pl
