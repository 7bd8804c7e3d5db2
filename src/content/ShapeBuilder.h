#pragma once
// A primitive from a ShapeSpec: renderer, optional collider and rigid body, tag and layer.
#include "content/LevelTemplate.h"

namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

pl::GameObject& buildShape(const ShapeSpec& desc, const char* name, pl::Transform& parent);

}  // namespace content
