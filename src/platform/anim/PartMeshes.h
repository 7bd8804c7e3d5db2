#pragma once
// Meshes shaped for the rig's parts, made from the shared primitives and kept for reuse: every
// character of a level shares them. Also the eye texture (white, iris and pupil facing +Z).
#include <memory>

#include <glm/glm.hpp>

#include "platform/anim/HumanoidLayout.h"

namespace pl {

class Mesh;
class Texture;

/// A box of edge lengths `size`, a capsule of radius size.x and full length size.y along Y, or an
/// ellipsoid of diameters `size`; centred on `center`.
std::shared_ptr<const Mesh> partMesh(PartShape shape, const glm::vec3& size, const glm::vec3& center);
std::shared_ptr<const Texture> eyeTexture();

}  // namespace pl
