#pragma once
// The one shared component through which characters start their idle animations: the animator trigger
// is named after the animation type.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace pl {
class Animator;
}

class EnableAnim final : public pl::Component {
public:
    enum AnimationType : int32_t {
        Idle,
        Talking,
        Sitting,
        Circle,
        Cheer,
        Angry,
        Boxing,
        Book,
        Saw,
        Dance,
        TeleScope,
        Yell,
        BootyDance,
        Laying,
        SnakeDance,
        SittingClap,
        Swim,
        Kiss,
        Hang,
        Taunt,
        Goal,
        Dumble,
        Aim,
        Handsup,
        Excited,
        Golf,
        Run,
        Fun,
        Fall,
        Hold,
    };
    static constexpr int kTypeCount = Hold + 1;

    /// The animation last requested.
    AnimationType animationType = Idle;

    /// Sets the trigger named after member `a` on `anim`; a value outside the members names its decimal text.
    void Play(int32_t a, pl::Animator& anim);

    /// "Idle" for 0, "Dance" for 9, the decimal text for a value that is not a member.
    static std::string TriggerName(int32_t a);
    /// The member named `name`, or -1.
    static int FromName(const std::string& name);
};
