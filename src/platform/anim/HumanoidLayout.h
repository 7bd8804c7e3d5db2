#pragma once
// The proportions of the humanoid rig: where each bone's pivot sits, the shape and mass of its part and
// how it is jointed to its parent for the ragdoll. A stylised figure about 2 units tall, big headed.
#include <glm/glm.hpp>

#include "platform/anim/Pose.h"

namespace pl {

enum class PartShape { Box, Capsule, Sphere };
enum class PartJoint { None, Ball, Hinge };
/// Which colour of the look a part wears.
enum class PartColor { Skin, Shirt, Pants, Shoes };

struct BoneLayout {
    const char* name;
    glm::vec3 pivot;  ///< local position under the parent bone (the pelvis: under the rig's root), units
    PartShape shape;
    glm::vec3 size;    ///< box: edge lengths; capsule: radius, full length along Y; sphere: radius in x
    glm::vec3 center;  ///< of the shape, from the pivot
    float mass;        ///< kg; 0 when the part has no body of its own (the neck rides on the chest)
    PartColor color;
    PartJoint joint;
    /// Ball: swing about swingAxis, swing about the third axis, twist (degrees each side).
    /// Hinge about X: min and max degrees (negative bends the forearm to the front, positive the shin back).
    glm::vec3 limits;
    glm::vec3 twistAxis;  ///< local, along the part
};

const BoneLayout& humanoidLayout(HumanBone bone);
/// The body a part's joint ties it to: its parent's, or the chest's for the head (the neck has none).
HumanBone jointParent(HumanBone bone);

}  // namespace pl
