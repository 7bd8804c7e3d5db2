#pragma once
// The plain description of a jointed humanoid figure, which the game fills from its own data: per bone,
// its pivot, the shape, mass and colour of its part and its joint to the parent; and pieces worn on the
// bones without a body of their own (clothes, hair). defaultFigureDef() is the bare rig to fill in.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Pose.h"

namespace pl {

class Mesh;

enum class PartShape { Box, Capsule, Sphere };
enum class PartJoint { None, Ball, Hinge };

struct FigureBoneDef {
    glm::vec3 pivot{0};  ///< local position under the parent bone (the pelvis: under the figure's root), units
    PartShape shape = PartShape::Box;
    glm::vec3 size{0};    ///< box: edge lengths; capsule: radius, full length along Y; sphere: radius in x
    glm::vec3 center{0};  ///< of the shape, from the pivot
    float mass = 0;       ///< kg; 0 when the part has no body of its own and rides on its parent's
    glm::vec4 color{1};
    bool drawn = true;  ///< false when the part's look is built apart (a head that can be swapped)
    PartJoint joint = PartJoint::Ball;
    /// Ball: swing about X, swing about the third axis, twist (degrees each side).
    /// Hinge about X: min and max degrees (negative bends to the front).
    glm::vec3 limits{0};
    glm::vec3 twistAxis{0, 1, 0};  ///< local, along the part
};

/// A mesh worn on a bone: it moves with the bone and has no collider.
struct FigurePieceDef {
    std::string name;
    HumanBone bone = HumanBone::Pelvis;
    PartShape shape = PartShape::Sphere;
    glm::vec3 size{0.1f};  ///< box: edge lengths; capsule: radius, full length along Y; sphere: diameters
    glm::vec3 position{0};  ///< from the bone's pivot
    glm::vec3 rotation{0};  ///< Euler degrees
    glm::vec4 color{1};
    std::shared_ptr<const Mesh> mesh;  ///< drawn instead of the shape when set, scaled by `size`
};

struct FigureDef {
    std::array<FigureBoneDef, kHumanBoneCount> bones;  ///< HumanBone order
    std::vector<FigurePieceDef> pieces;
    float drag = 0;             ///< per second, every body
    float angularDrag = 0.05f;  ///< per second, every body

    FigureBoneDef& bone(HumanBone b) { return bones[index(b)]; }
    const FigureBoneDef& bone(HumanBone b) const { return bones[index(b)]; }
};

/// The rig's joints in place (none at the pelvis and neck, hinges at the elbows and knees, balls
/// elsewhere, twist axes along the limbs); every size, mass and pivot left at zero for the game to fill.
FigureDef defaultFigureDef();
/// The body a part's joint ties it to: its parent's, or the chest's for the head (the neck has none).
HumanBone jointParent(HumanBone bone);
const char* boneName(HumanBone bone);

}  // namespace pl
