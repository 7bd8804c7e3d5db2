// 30 characters in one frame: the animation step (clips, then the IK pass: look-at and both hands on goals)
// against clip evaluation alone, on the same rigs.
#include <cstdio>
#include <vector>

#include "content/clips/GameClips.h"
#include "content/figures/FigureBody.h"
#include "platform/anim/AnimationModule.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/Ratio.h"

namespace {

// Both sides of the comparison advance by this step; the engine's own fixedFrameDt plays no part,
// as no engine frame is run here.
constexpr float kDt = 1.f / 60;

// Sets goals the way the game's look and hand components do, each pass.
class Goals final : public pl::Component {
public:
    // Goals are the rig's position plus fixed offsets along the world axes, so each rig reaches
    // for its own targets: one standing at (2, 0, 2) looks at (3, 1.8, 5). The left hand gets a
    // position goal only, the right hand a rotation as well.
    void OnAnimatorIK(int) override {
        auto* a = getComponent<pl::Animator>();
        const glm::vec3 at = transform().position();
        a->setLookAtWeight(1);
        a->setLookAtPosition(at + glm::vec3(1, 1.8f, 3));
        a->setIKPositionWeight(pl::IKGoal::LeftHand, 1);
        a->setIKPosition(pl::IKGoal::LeftHand, at + glm::vec3(-0.3f, 1.2f, 0.4f));
        a->setIKPositionWeight(pl::IKGoal::RightHand, 1);
        a->setIKRotationWeight(pl::IKGoal::RightHand, 1);
        a->setIKPosition(pl::IKGoal::RightHand, at + glm::vec3(0.3f, 1.4f, 0.4f));
        // glm::quat takes w first, so this is the identity rotation.
        a->setIKRotation(pl::IKGoal::RightHand, glm::quat(1, 0, 0, 0));
    }
};

}  // namespace

int main() {
    pl::EngineConfig config;
    config.fixedFrameDt = 0.02f;
    config.targetFrameRate = 0;
    pl::Engine engine(config);
    content::registerGameClips();
    std::vector<pl::Animator*> animators;
    const auto clips = pl::clipsFor(pl::RigKind::Humanoid);
    // One rig per humanoid clip, each triggered with a different clip's name.
    for (size_t i = 0; i < clips.size(); ++i) {
        pl::HumanoidSkeleton rig = pl::buildHumanoidSkeleton(nullptr, content::figureDef());
        // Rows of six, two units apart: i = 7 lands at x = 2, z = 2.
        rig.root->transform().setPosition({static_cast<float>(i % 6) * 2, 0, static_cast<float>(i / 6) * 2});
        rig.root->addComponent<Goals>();
        rig.animator->setTrigger(clips[i].name);
        // These pointers are used after rig leaves scope, so the characters must outlive the loop.
        animators.push_back(rig.animator.get());
    }
    // The step covers the tracked animators, the baseline this vector; with unequal counts the
    // ratio would compare different amounts of work.
    if (pl::AnimationModule::trackedCount() != animators.size()) {
        std::fprintf(stderr, "anim_ik: %zu of %zu animators are stepped\n", pl::AnimationModule::trackedCount(),
                     animators.size());
        return 1;
    }
    const bool ok = bench::compare(
        "anim_ik", [] { pl::AnimationModule::step(kDt); },
        [&] {
            for (auto* a : animators) a->evaluate(kDt);
        },
        1.5);
    return ok ? 0 : 1;
}
