#pragma once
// The shared procedural meshes, sized like Unity's: box 1 wide, sphere 1 across, capsule and cylinder
// 2 high and 1 across, plane 10×10 facing +Y. All centred on their origin.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace pl {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

std::shared_ptr<const Mesh> primitiveMesh(PrimitiveType type);

// Shapes for props, built anew on each call (share them through cachedMesh).
/// A ring around +Y through the origin: `major` from the centre to the tube's middle, tube radius `minor`.
std::shared_ptr<const Mesh> torusMesh(float major, float minor, int segments = 32, int sides = 12);
/// A box of `size` whose edges and corners are rounded by `radius` (at most half the smallest side).
std::shared_ptr<const Mesh> roundedBoxMesh(glm::vec3 size, float radius);
/// A cone or frustum along +Y from radius `bottomRadius` at y 0 to `topRadius` at y 1, open or capped.
std::shared_ptr<const Mesh> coneMesh(float bottomRadius, float topRadius, bool capped);
/// A wheel 1 across turning about Y, about 0.45 wide: sub-mesh 0 the tyre, 1 the hub.
std::shared_ptr<const Mesh> wheelMesh();
/// A new object drawing this primitive with one white material (no collider: physics adds its own).
GameObject& createPrimitive(PrimitiveType type, std::string name, Transform* parent = nullptr);

}  // namespace pl
