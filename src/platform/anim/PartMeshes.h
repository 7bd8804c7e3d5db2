#pragma once
// Meshes shaped for a figure's parts, made from the shared primitives and kept for reuse, keyed by shape,
// size and centre: every figure of a level with the same part shares its mesh.
#include <memory>

#include <glm/glm.hpp>

#include "platform/anim/FigureDef.h"

namespace pl {

class Mesh;

/// A box of edge lengths `size`, a capsule of radius size.x and full length size.y along Y, or an
/// ellipsoid of diameters `size`; centred on `center`.
std::shared_ptr<const Mesh> partMesh(PartShape shape, const glm::vec3& size, const glm::vec3& center);

}  // namespace pl
