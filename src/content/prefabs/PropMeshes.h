#pragma once
// The props' shapes, built once per size and shared through the mesh cache. Each lists its sub-meshes
// in the order of the materials its renderer is given.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace pl {
class Mesh;
class Texture;
}  // namespace pl

namespace content {

/// A car filling a box of `size` (1 wide in x, 1 long in z, sitting on the box's floor), for an object
/// scaled by `scale` (the box itself, or 1 where the size is the car's): paint, glass, tyres, hubs,
/// lamps.
std::shared_ptr<const pl::Mesh> carMesh(glm::vec3 size, glm::vec3 scale);
/// The materials of carMesh's sub-meshes for a car of this paint.
std::vector<pl::Material> carMaterials(const glm::vec4& paint);
/// A plain coloured material, lit by the scene and by `emission` of its own.
pl::Material solid(const glm::vec4& color, const glm::vec3& emission = glm::vec3(0));
/// A crate in the unit box: boards (for the planks texture), then its frame and braces.
std::shared_ptr<const pl::Mesh> crateMesh();
/// Boards with the gaps between planks, to multiply the crate's wood colour.
std::shared_ptr<const pl::Texture> plankTexture();
/// One half of a barrel in the unit box scaled 0.7 × 1 × 0.35, its flat side at -z (`farSide`) or +z:
/// staves, hoops, the dark inside and lid, the warning band.
std::shared_ptr<const pl::Mesh> barrelHalfMesh(bool farSide);
/// A bomb in the unit sphere's space: shell, cap, fuse, the fuse's glowing tip.
std::shared_ptr<const pl::Mesh> bombMesh();
/// A loudspeaker of cabinet size `size`, facing +z: cabinet, cones, their rims.
std::shared_ptr<const pl::Mesh> speakerMesh(glm::vec3 size);
/// A ring with a round tube, for a cylinder primitive scaled by `scale` (its axis along local y).
std::shared_ptr<const pl::Mesh> ringMesh(glm::vec3 scale);

}  // namespace content
