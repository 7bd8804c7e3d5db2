#pragma once
// A primitive from a ShapeDesc: renderer, optional collider and rigid body, tag and layer.
#include "content/data/LevelTemplate.h"

namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

pl::GameObject& buildShape(const ShapeDesc& desc, const char* name, pl::Transform& parent);

}  // namespace content
