/*
 * Creates one object per bone in enum order, then binds the finished set of transforms to an
 * Animator on the root.
 */
#include "platform/anim/HumanoidSkeleton.h"

#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidLayout.h"

namespace pl {

HumanoidSkeleton detail::addSkeleton(GameObject& root) {
    HumanoidSkeleton s;
    s.root = &root;
    std::array<Transform*, kHumanBoneCount> transforms{};
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        // Parents come before children in HumanBone, so the parent's transform is already stored;
        // the pelvis needs its own case because parentOf answers the pelvis itself.
        Transform* parent = i == 0 ? &root.transform() : transforms[index(parentOf(b))];
        GameObject& bone = GameObject::create(humanoidLayout(b).name, parent);
        bone.transform().setLocalPosition(humanoidLayout(b).pivot);
        s.bones[i] = &bone;
        transforms[i] = &bone.transform();
    }
    Animator& animator = root.addComponent<Animator>(RigKind::Humanoid);
    animator.bind(transforms);
    s.animator = &animator;
    return s;
}

HumanoidSkeleton buildHumanoidSkeleton(Transform* parent, std::string name) {
    // The root stays inactive until the Animator is bound, so the tree wakes complete.
    GameObject& root = GameObject::createInactive(std::move(name), parent);
    HumanoidSkeleton s = detail::addSkeleton(root);
    root.setActive(true);
    return s;
}

}  // namespace pl
