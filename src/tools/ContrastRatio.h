#pragma once
// Contrast between colours as the accessibility guidelines measure it: relative luminance of sRGB
// colours, and the ratio (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
#include <glm/glm.hpp>

namespace content {

/// 0 for black, 1 for white; channels are sRGB in 0..1.
float relativeLuminance(const glm::vec3& srgb);
float contrastRatio(float luminanceA, float luminanceB);
float contrastRatio(const glm::vec3& srgbA, const glm::vec3& srgbB);
/// A colour with straight alpha laid over an opaque one, blended in sRGB values as the UI draws it.
glm::vec3 over(const glm::vec4& top, const glm::vec3& below);

}  // namespace content
