#pragma once
// What the figures wear that the primitives do not give, made once and shared: the eye's texture, the
// knockout's cross and a skirt's flare.
#include <memory>

namespace pl {
class Mesh;
class Texture;
}  // namespace pl

namespace content {

/// An eye laid out as the sphere's texels: white, iris and pupil facing +Z, a catch light.
std::shared_ptr<const pl::Texture> eyeTexture();
/// Two crossed bars one unit across, in the XY plane, facing +Z: the eye of a knocked-out figure.
std::shared_ptr<const pl::Mesh> crossMesh();
/// A cone cut flat at half its radius, one unit tall and across at the bottom, centred on the origin.
std::shared_ptr<const pl::Mesh> flareMesh();

}  // namespace content
