#pragma once
// Textures the figures' faces wear, painted once and shared.
#include <memory>

namespace pl {
class Texture;
}

namespace content {

/// An eye laid out as the sphere's texels: white, iris and pupil facing +Z, a catch light.
std::shared_ptr<const pl::Texture> eyeTexture();

}  // namespace content
