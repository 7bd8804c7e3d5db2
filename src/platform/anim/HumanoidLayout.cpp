/*
 * Holds the humanoid's proportions as one constant table, a row per bone, and answers lookups into
 * it. Rows are found by position alone, so their order must match HumanBone; the name in a row
 * isn't checked. Pivots are relative to the parent bone, so moving one shifts everything below it:
 * the chest's sits 0.92 + 0.1 + 0.2 = 1.22 above the rig's root. Left and right limbs differ,
 * names aside, only in the sign of the upper pivot's x, so a change to one side needs the same on
 * the other.
 */
#include "platform/anim/HumanoidLayout.h"

#include <array>

namespace pl {
namespace {

using S = PartShape;
using J = PartJoint;
using C = PartColor;
// Twist axes, pointing from a part's pivot along its length: up for the trunk and head, down for
// the hanging limbs.
constexpr glm::vec3 kUp{0, 1, 0}, kDown{0, -1, 0};

// Limbs hang along -Y from their pivots; elbows bend forward, knees back.
constexpr std::array<BoneLayout, kHumanBoneCount> kLayout{{
    {"Pelvis", {0, 0.92f, 0}, S::Box, {0.34f, 0.18f, 0.21f}, {0, 0, 0}, 10, C::Pants, J::None, {0, 0, 0}, kUp},
    {"Spine", {0, 0.1f, 0}, S::Box, {0.32f, 0.2f, 0.2f}, {0, 0.1f, 0}, 7, C::Shirt, J::Ball, {20, 20, 15}, kUp},
    {"Chest", {0, 0.2f, 0}, S::Box, {0.38f, 0.27f, 0.22f}, {0, 0.135f, 0}, 10, C::Shirt, J::Ball, {20, 20, 20}, kUp},
    {"Neck", {0, 0.27f, 0}, S::Capsule, {0.05f, 0.12f, 0}, {0, 0.04f, 0}, 0, C::Skin, J::None, {0, 0, 0}, kUp},
    {"Head", {0, 0.08f, 0}, S::Sphere, {0.21f, 0, 0}, {0, 0.2f, 0}, 5, C::Skin, J::Ball, {35, 35, 45}, kUp},
    {"UpperArmL",
     {-0.245f, 0.22f, 0},
     S::Capsule,
     {0.055f, 0.33f, 0},
     {0, -0.14f, 0},
     2,
     C::Shirt,
     J::Ball,
     {80, 80, 40},
     kDown},
    {"LowerArmL",
     {0, -0.28f, 0},
     S::Capsule,
     {0.05f, 0.3f, 0},
     {0, -0.13f, 0},
     1.5f,
     C::Skin,
     J::Hinge,
     {-140, 0, 0},
     kDown},
    {"HandL", {0, -0.26f, 0}, S::Sphere, {0.065f, 0, 0}, {0, -0.06f, 0}, 0.5f, C::Skin, J::Ball, {40, 30, 20}, kDown},
    {"UpperArmR",
     {0.245f, 0.22f, 0},
     S::Capsule,
     {0.055f, 0.33f, 0},
     {0, -0.14f, 0},
     2,
     C::Shirt,
     J::Ball,
     {80, 80, 40},
     kDown},
    {"LowerArmR",
     {0, -0.28f, 0},
     S::Capsule,
     {0.05f, 0.3f, 0},
     {0, -0.13f, 0},
     1.5f,
     C::Skin,
     J::Hinge,
     {-140, 0, 0},
     kDown},
    {"HandR", {0, -0.26f, 0}, S::Sphere, {0.065f, 0, 0}, {0, -0.06f, 0}, 0.5f, C::Skin, J::Ball, {40, 30, 20}, kDown},
    {"UpperLegL",
     {-0.1f, -0.06f, 0},
     S::Capsule,
     {0.075f, 0.46f, 0},
     {0, -0.2f, 0},
     5,
     C::Pants,
     J::Ball,
     {70, 30, 20},
     kDown},
    {"LowerLegL",
     {0, -0.4f, 0},
     S::Capsule,
     {0.065f, 0.42f, 0},
     {0, -0.19f, 0},
     3,
     C::Pants,
     J::Hinge,
     {0, 140, 0},
     kDown},
    {"FootL",
     {0, -0.38f, 0},
     S::Box,
     {0.12f, 0.08f, 0.24f},
     {0, -0.04f, 0.05f},
     1,
     C::Shoes,
     J::Ball,
     {30, 15, 10},
     kDown},
    {"UpperLegR",
     {0.1f, -0.06f, 0},
     S::Capsule,
     {0.075f, 0.46f, 0},
     {0, -0.2f, 0},
     5,
     C::Pants,
     J::Ball,
     {70, 30, 20},
     kDown},
    {"LowerLegR",
     {0, -0.4f, 0},
     S::Capsule,
     {0.065f, 0.42f, 0},
     {0, -0.19f, 0},
     3,
     C::Pants,
     J::Hinge,
     {0, 140, 0},
     kDown},
    {"FootR",
     {0, -0.38f, 0},
     S::Box,
     {0.12f, 0.08f, 0.24f},
     {0, -0.04f, 0.05f},
     1,
     C::Shoes,
     J::Ball,
     {30, 15, 10},
     kDown},
}};

}  // namespace

// The index isn't checked, so bone must be one of the kHumanBoneCount real bones. The reference is
// to constant data and stays valid.
const BoneLayout& humanoidLayout(HumanBone bone) { return kLayout[index(bone)]; }

HumanBone jointParent(HumanBone bone) {
    const HumanBone p = parentOf(bone);
    // The neck's mass is 0, so it gets no body for a joint to hold; the head is tied past it to
    // the chest.
    return p == HumanBone::Neck ? HumanBone::Chest : p;
}

}  // namespace pl
