#pragma once
// A figure's face coming alive: the eyes blink now and then while it stands, and a knockout turns them
// to crosses. Blinks are timed from the figure's own seed, never from the game's random draws.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

class FigureFace final : public pl::Component {
public:
    FigureFace(pl::Transform& leftEye, pl::Transform& rightEye, pl::GameObject& leftCross, pl::GameObject& rightCross,
               uint32_t seed);

    /// Crosses over the eyes, which stay shut; blinking ends.
    void knockOut();
    bool knockedOut() const { return knockedOut_; }
    /// The eyes' height now, 1 open.
    float openness() const;

    void Update() override;

private:
    void nextBlink();

    pl::Ref<pl::Transform> eyes_[2];
    pl::Ref<pl::GameObject> crosses_[2];
    uint32_t state_;
    float untilBlink_ = 0;  ///< seconds
    float blinking_ = -1;   ///< seconds into the blink, negative between blinks
    float shown_ = 1;       ///< the openness the eyes have now: between blinks they are left alone
    bool knockedOut_ = false;
};

}  // namespace content
