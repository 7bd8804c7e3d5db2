/*
 * Supplies the fixed facts of the humanoid rig: joint kinds, twist axes, joint parents and bone
 * names. They all lean on the order of HumanBone, so a change to that enum has to be carried
 * through here.
 */
#include "platform/anim/FigureDef.h"

namespace pl {

FigureDef defaultFigureDef() {
    FigureDef def;
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        FigureBoneDef& bone = def.bones[i];
        // Holds only while the trunk, neck and head come before UpperArmL in the enum and every
        // limb bone after it.
        const bool limb = b >= HumanBone::UpperArmL;  // arms and legs hang along -Y from their pivots
        bone.twistAxis = limb ? glm::vec3(0, -1, 0) : glm::vec3(0, 1, 0);
        switch (b) {
            case HumanBone::Pelvis:
            case HumanBone::Neck: bone.joint = PartJoint::None; break;
            case HumanBone::LowerArmL:
            case HumanBone::LowerArmR:
            case HumanBone::LowerLegL:
            case HumanBone::LowerLegR: bone.joint = PartJoint::Hinge; break;
            default: bone.joint = PartJoint::Ball;
        }
    }
    return def;
}

HumanBone jointParent(HumanBone bone) {
    const HumanBone p = parentOf(bone);
    return p == HumanBone::Neck ? HumanBone::Chest : p;
}

const char* boneName(HumanBone bone) {
    // Must follow HumanBone order. A surplus name does not compile, but a missing one leaves a
    // null at the end.
    static constexpr const char* kNames[kHumanBoneCount] = {
        "Pelvis",    "Spine",     "Chest",     "Neck",  "Head",      "UpperArmL", "LowerArmL", "HandL",    "UpperArmR",
        "LowerArmR", "HandR",     "UpperLegL", "LowerLegL", "FootL", "UpperLegR", "LowerLegR", "FootR"};
    return kNames[index(bone)];
}

}  // namespace pl
