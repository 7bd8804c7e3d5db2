/*
 * Turns sRGB colours into luminance, compares two luminances, and blends a translucent colour over
 * an opaque one so that the result can be measured too.
 */
#include "tools/ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Undoes the sRGB curve: a straight line near black, a power curve above it.
float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float relativeLuminance(const glm::vec3& srgb) {
    return 0.2126f * linear(srgb.r) + 0.7152f * linear(srgb.g) + 0.0722f * linear(srgb.b);
}

float contrastRatio(float luminanceA, float luminanceB) {
    // Taking the larger one first makes the argument order irrelevant.
    return (std::max(luminanceA, luminanceB) + 0.05f) / (std::min(luminanceA, luminanceB) + 0.05f);
}

float contrastRatio(const glm::vec3& srgbA, const glm::vec3& srgbB) {
    return contrastRatio(relativeLuminance(srgbA), relativeLuminance(srgbB));
}

// White at alpha 0.25 over black gives 0.25 in each channel.
glm::vec3 over(const glm::vec4& top, const glm::vec3& below) { return glm::mix(below, glm::vec3(top), top.a); }

}  // namespace content
