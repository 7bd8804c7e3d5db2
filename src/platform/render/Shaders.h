#pragma once
// GLSL 330 sources of the renderer's programs (also used by the raw-GL baseline of the frame benchmark).

namespace pl::shaders {

/// Lit, shadowed surfaces: hemisphere ambient, a soft sun, a rim light, emission; see-through edges kept.
/// Attributes: 0 position, 1 normal, 2 uv.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// A full-screen triangle (no attributes) shading the sky gradient from the view ray.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Particles: 0 world position, 1 uv, 2 colour.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace pl::shaders
