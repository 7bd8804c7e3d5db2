/*
 * Creates one object per bone at its described pivot and binds an Animator on the root to them
 * all. buildHumanoidSkeleton wraps addSkeleton in an inactive root and wakes it last; other
 * builders call addSkeleton directly to add more before waking.
 */
#include "platform/anim/HumanoidSkeleton.h"

#include "platform/anim/Animator.h"

namespace pl {

HumanoidSkeleton detail::addSkeleton(GameObject& root, const FigureDef& figure) {
    HumanoidSkeleton s;
    s.root = &root;
    std::array<Transform*, kHumanBoneCount> transforms{};
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        // Parents must precede children in HumanBone order, or the lookup yields a null parent.
        Transform* parent = i == 0 ? &root.transform() : transforms[index(parentOf(b))];
        GameObject& bone = GameObject::create(boneName(b), parent);
        bone.transform().setLocalPosition(figure.bone(b).pivot);
        s.bones[i] = &bone;
        transforms[i] = &bone.transform();
    }
    Animator& animator = root.addComponent<Animator>(RigKind::Humanoid);
    animator.bind(transforms);
    s.animator = &animator;
    return s;
}

HumanoidSkeleton buildHumanoidSkeleton(Transform* parent, const FigureDef& figure, std::string name) {
    GameObject& root = GameObject::createInactive(std::move(name), parent);
    HumanoidSkeleton s = detail::addSkeleton(root, figure);
    root.setActive(true);
    return s;
}

}  // namespace pl
