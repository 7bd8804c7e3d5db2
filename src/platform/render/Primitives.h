#pragma once
// The shared procedural meshes, sized like Unity's: box 1 wide, sphere 1 across, capsule and cylinder
// 2 high and 1 across, plane 10×10 facing +Y. All centred on their origin.
#include <memory>
#include <string>

namespace pl {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

std::shared_ptr<const Mesh> primitiveMesh(PrimitiveType type);
/// A new object drawing this primitive with one white material (no collider: physics adds its own).
GameObject& createPrimitive(PrimitiveType type, std::string name, Transform* parent = nullptr);

}  // namespace pl
