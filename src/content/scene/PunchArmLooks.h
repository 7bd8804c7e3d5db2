#pragma once
// How the player's arm looks: a boxing glove on the fist and a spring for the stretching arm, whose
// coils open out as the arm's length is stretched.
namespace pl {
class Transform;
}  // namespace pl

namespace content {

/// A padded glove with its thumb and cuff, facing along the hand's +Z; no part reaches past kFistRadius.
void buildGlove(pl::Transform& hand);
/// A coiled spring along the arm's +Z from its origin to `length`, round a rubber core.
void buildSpring(pl::Transform& arm, float length);

}  // namespace content
