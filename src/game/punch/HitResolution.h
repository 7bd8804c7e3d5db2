#pragma once
// What the fist does when the arm arrives, on the state the aiming step left at the last pressed frame:
// a character is knocked down and pushed, props react by their tag, layer-7 surfaces raise dust.
class HitAble;

class HitResolution {
public:
    HitResolution() = delete;

    static constexpr int kDustLayer = 7;
    static constexpr float kBallImpulse = 50;  ///< N·s along the punch

    /// The whole resolution of one punch. A release after frames whose cast met nothing leaves a hit
    /// record that names no object: then only the character kept from the last hit frame is punched.
    static void OnHandReachTarget(HitAble& hitAble);
    /// The character part: knock-down, head shot, push, the level's bookkeeping and the arm's hold.
    static void punch(HitAble& hitAble);
};
