#pragma once
// Tweens: a value driven from its start to an end over a duration, with delay, ease, loops and a
// completion callback. Start values are taken when the tween begins (after its delay). A tween dies
// without completing when its target is destroyed. Default ease: out-quad (kDefaultEase).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ease.h"
#include "platform/core/Object.h"

namespace pl {

class Transform;

class TweenHandle {
public:
    TweenHandle() = default;
    bool isActive() const;
    /// Seconds before it begins.
    TweenHandle& setDelay(float seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setEase(Curve curve);
    /// Plays `loops` times from the start; -1 restarts forever (and never completes).
    TweenHandle& setLoops(int loops);
    TweenHandle& onComplete(std::function<void()> callback);
    /// Advances on real time, so it runs while the game is paused.
    TweenHandle& setRealtime(bool realtime = true);
    /// Stops it; with complete, jumps to the end and calls the completion callback.
    void kill(bool complete = false);

private:
    friend class TweenManager;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

namespace Tween {
TweenHandle move(Transform& t, const glm::vec3& to, float duration);
TweenHandle localMove(Transform& t, const glm::vec3& to, float duration);
TweenHandle scale(Transform& t, const glm::vec3& to, float duration);
/// Scales one local axis (0 X, 1 Y, 2 Z).
TweenHandle scaleAxis(Transform& t, int axis, float to, float duration);
TweenHandle localRotate(Transform& t, const glm::vec3& eulerDegreesTo, float duration);
/// Shakes the local position around its start and ends exactly there. strength in world units per
/// axis, vibrato in shakes per second, randomness in degrees (0–180) of direction spread.
TweenHandle shakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
/// A float from get() at the start to `to`, written through set. Dies with `target`.
TweenHandle value(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// Kills every tween of this target.
void killAll(Object& target, bool complete = false);
}  // namespace Tween

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    /// Frame phase 5.
    void advance(float dt, float unscaledDt);
    size_t activeCount() const;

    struct Data;
    TweenHandle add(Data data);
    Data* find(const TweenHandle& h);
    void kill(const TweenHandle& h, bool complete);
    void killTarget(const Object& target, bool complete);

private:
    void finish(uint32_t index, bool complete);
    std::vector<std::unique_ptr<Data>> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace pl
