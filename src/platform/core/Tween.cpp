/*
 * Runs tweens from slots owned by the manager. The Tween functions fill a Data record and add()
 * stores it, returning a handle of slot index and generation; the handle's setters look the slot
 * up again and do nothing once the tween has ended. Each advance() uses up the delay, takes the
 * start value through begin(), writes eased values through apply() and ends in finish(), which
 * frees the slot before calling back. Creating a tween needs a current Engine, while isActive(),
 * kill() and killAll() tolerate its absence.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace pl {

enum class TweenKind : uint8_t { Move, LocalMove, Scale, ScaleAxis, LocalRotate, Shake, Value };

// The state of one slot. The record is reused for later tweens, with only the generation carried
// over from one to the next.
struct TweenManager::Data {
    TweenKind kind = TweenKind::Value;
    Ref<Object> target;
    Transform* transform = nullptr;  // valid while target lives (target is the transform)
    // Value and ScaleAxis keep their single end number in to.x; Value starts from from.x,
    // ScaleAxis from from[axis].
    glm::vec3 from{0}, to{0};
    glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    int axis = 0;
    float duration = 0, delay = 0;
    double elapsed = 0;  // double: many small frame steps must add up to the duration
    Ease ease = kDefaultEase;
    // Replaces ease whenever it is not empty.
    Curve curve;
    int loops = 1, loopsDone = 0;
    bool realtime = false, started = false, active = false, snapping = false;
    // Starts at 1 so that a default-made handle, with generation 0, does not match a fresh slot.
    uint32_t generation = 1;
    std::function<void()> complete;
    std::function<float()> get;
    std::function<void(float)> set;
    std::vector<glm::vec3> shakePoints;  // offsets from the start, last one zero
};

namespace {
TweenManager& manager() { return Engine::current().tweens(); }

// Captures the start value once. Later loops reuse it, so each repeat begins from the same place
// rather than from where the last one ended.
void begin(TweenManager::Data& d) {
    d.started = true;
    Transform* t = d.transform;
    switch (d.kind) {
        case TweenKind::Move: d.from = t->position(); break;
        case TweenKind::LocalMove:
        case TweenKind::Shake: d.from = t->localPosition(); break;
        case TweenKind::Scale:
        case TweenKind::ScaleAxis: d.from = t->localScale(); break;
        case TweenKind::LocalRotate: d.fromRotation = t->localRotation(); break;
        case TweenKind::Value: d.from.x = d.get ? d.get() : 0.f; break;
    }
}

// Walks the points in equal time shares, starting from zero offset. With 4 points and t = 0.6, pos
// is 2.4, so the result lies 0.4 of the way from point 1 to point 2.
glm::vec3 shakeAt(const TweenManager::Data& d, float t) {
    const size_t n = d.shakePoints.size();
    const float pos = t * static_cast<float>(n);
    // At t = 1 pos equals n, one past the last point, hence the clamp.
    const size_t i = std::min(static_cast<size_t>(pos), n - 1);
    const glm::vec3 prev = i == 0 ? glm::vec3(0) : d.shakePoints[i - 1];
    glm::vec3 offset = prev + (d.shakePoints[i] - prev) * (pos - static_cast<float>(i));
    if (t >= 1) offset = glm::vec3(0);
    if (d.snapping) offset = glm::round(offset);
    return offset;
}

// Writes the value for a progress of 0 to 1. Shakes use the raw progress; the other kinds use the
// eased one.
void apply(TweenManager::Data& d, float linear) {
    const float e = d.curve.empty() ? evaluate(d.ease, linear) : d.curve.evaluate(linear);
    Transform* t = d.transform;
    switch (d.kind) {
        case TweenKind::Move: t->setPosition(d.from + (d.to - d.from) * e); break;
        case TweenKind::LocalMove: t->setLocalPosition(d.from + (d.to - d.from) * e); break;
        case TweenKind::Scale: t->setLocalScale(d.from + (d.to - d.from) * e); break;
        case TweenKind::ScaleAxis: {
            // Starts from the current scale so that the other two axes keep whatever else has been
            // written to them, such as by a second ScaleAxis tween.
            glm::vec3 s = t->localScale();
            s[d.axis] = d.from[d.axis] + (d.to.x - d.from[d.axis]) * e;
            t->setLocalScale(s);
            break;
        }
        // slerp takes the shorter way round: a turn from 0 to 270 degrees runs 90 degrees
        // backwards.
        case TweenKind::LocalRotate: t->setLocalRotation(glm::slerp(d.fromRotation, d.toRotation, e)); break;
        case TweenKind::Shake: t->setLocalPosition(d.from + shakeAt(d, linear)); break;
        case TweenKind::Value:
            if (d.set) d.set(d.from.x + (d.to.x - d.from.x) * e);
            break;
    }
}

// The transform doubles as the lifetime target, which is what keeps the raw pointer usable while
// the reference is alive. A negative duration becomes 0, and such a tween reaches its end on the
// first advance after its delay.
TweenHandle onTransform(Transform& t, TweenKind kind, const glm::vec3& to, float duration) {
    TweenManager::Data d;
    d.kind = kind;
    d.target = Ref<Object>(&t);
    d.transform = &t;
    d.to = to;
    d.duration = std::max(0.f, duration);
    return manager().add(std::move(d));
}
}  // namespace

bool TweenHandle::isActive() const { return Engine::exists() && manager().find(*this) != nullptr; }

TweenHandle& TweenHandle::setDelay(float seconds) {
    // Also works on a tween that has begun: it holds its current value until the new delay has run
    // out.
    if (auto* d = manager().find(*this)) d->delay = std::max(0.f, seconds);
    return *this;
}
TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto* d = manager().find(*this)) d->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::setEase(Curve curve) {
    if (auto* d = manager().find(*this)) d->curve = std::move(curve);
    return *this;
}
TweenHandle& TweenHandle::setLoops(int loops) {
    // 0 counts as a single play; any negative number repeats without end.
    if (auto* d = manager().find(*this)) d->loops = loops == 0 ? 1 : loops;
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    // One callback is held, so a second call replaces the first.
    if (auto* d = manager().find(*this)) d->complete = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::setRealtime(bool realtime) {
    if (auto* d = manager().find(*this)) d->realtime = realtime;
    return *this;
}
void TweenHandle::kill(bool complete) {
    if (Engine::exists()) manager().kill(*this, complete);
}

namespace Tween {
TweenHandle move(Transform& t, const glm::vec3& to, float duration) {
    return onTransform(t, TweenKind::Move, to, duration);
}
TweenHandle localMove(Transform& t, const glm::vec3& to, float duration) {
    return onTransform(t, TweenKind::LocalMove, to, duration);
}
TweenHandle scale(Transform& t, const glm::vec3& to, float duration) {
    return onTransform(t, TweenKind::Scale, to, duration);
}
TweenHandle scaleAxis(Transform& t, int axis, float to, float duration) {
    // The end value fills all three components, but apply() reads only x, whichever axis is
    // chosen.
    TweenHandle h = onTransform(t, TweenKind::ScaleAxis, glm::vec3(to), duration);
    if (auto* d = manager().find(h)) d->axis = std::clamp(axis, 0, 2);
    return h;
}
TweenHandle localRotate(Transform& t, const glm::vec3& eulerDegreesTo, float duration) {
    TweenHandle h = onTransform(t, TweenKind::LocalRotate, glm::vec3(0), duration);
    if (auto* d = manager().find(h)) d->toRotation = eulerDegrees(eulerDegreesTo);
    return h;
}
TweenHandle shakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    TweenHandle h = onTransform(t, TweenKind::Shake, glm::vec3(0), duration);
    auto* d = manager().find(h);
    if (!d) return h;
    d->ease = Ease::Linear;
    d->snapping = snapping;
    const int points = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
    const float spread = std::clamp(randomness, 0.f, 180.f) / 180.f;
    glm::vec3 dir(1, 0, 0);
    for (int i = 0; i < points - 1; ++i) {
        // Each shake swings roughly opposite to the last, turned by up to `randomness`.
        glm::vec3 jitter(Random::range(-1.f, 1.f), Random::range(-1.f, 1.f), Random::range(-1.f, 1.f));
        // With randomness 0 the swings simply alternate between -X and +X; at 90 each component
        // shifts by up to 1 before normalising.
        dir = -dir + jitter * (2.f * spread);
        // Jitter can cancel the direction almost entirely, and a zero vector cannot be normalised.
        if (glm::dot(dir, dir) < 1e-6f) dir = glm::vec3(1, 0, 0);
        dir = glm::normalize(dir);
        const float decay = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(points) : 1.f;
        d->shakePoints.push_back(dir * strength * decay);
    }
    d->shakePoints.emplace_back(0);
    return h;
}
// The target only bounds the tween's lifetime; values pass through get and set.
TweenHandle value(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
    TweenManager::Data d;
    d.target = Ref<Object>(&target);
    d.get = std::move(get);
    d.set = std::move(set);
    d.to = glm::vec3(to);
    d.duration = std::max(0.f, duration);
    return manager().add(std::move(d));
}
void killAll(Object& target, bool complete) {
    if (Engine::exists()) manager().killTarget(target, complete);
}
}  // namespace Tween

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(Data data) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        // Each record has its own allocation, so a Data pointer held by advance() stays valid when
        // a callback adds tweens and the table grows.
        slots_.push_back(std::make_unique<Data>());
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Data& slot = *slots_[index];
    // The incoming record carries its own default generation, which would let old handles match
    // again, so the slot's number is saved across the move.
    const uint32_t generation = slot.generation;
    slot = std::move(data);
    slot.generation = generation;
    slot.active = true;
    return {index, generation};
}

TweenManager::Data* TweenManager::find(const TweenHandle& h) {
    if (h.index_ >= slots_.size()) return nullptr;
    Data& d = *slots_[h.index_];
    return d.active && d.generation == h.generation_ ? &d : nullptr;
}

// Frees the slot and raises its generation, so existing handles stop matching. The callback is
// moved out first and runs last, which lets it start a new tween in this very slot.
void TweenManager::finish(uint32_t index, bool complete) {
    Data& d = *slots_[index];
    if (!d.active) return;
    std::function<void()> callback = std::move(d.complete);
    if (complete && d.target) {
        // A tween completed during its delay has no start value yet; a shake, which ends at its
        // start, would otherwise jump to the zero default.
        if (!d.started) begin(d);
        apply(d, 1.f);
    }
    d.active = false;
    ++d.generation;
    d.complete = nullptr;
    d.get = nullptr;
    d.set = nullptr;
    d.shakePoints.clear();
    free_.push_back(index);
    if (complete && callback) callback();
}

void TweenManager::kill(const TweenHandle& h, bool complete) {
    if (find(h)) finish(h.index_, complete);
}

void TweenManager::killTarget(const Object& target, bool complete) {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->active && slots_[i]->target.get() == &target) finish(i, complete);
}

void TweenManager::advance(float dt, float unscaledDt) {
    // Index loop: callbacks may add tweens and so grow the slot table.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Data* d = slots_[i].get();
        if (!d->active) continue;
        // A destroyed target ends the tween without its completion callback.
        if (!d->target) {
            finish(i, false);
            continue;
        }
        float step = d->realtime ? unscaledDt : dt;
        if (d->delay > 0) {
            d->delay -= step;
            if (d->delay > 0) continue;
            // Time beyond the delay counts towards the tween: a 0.25 second step against a delay
            // of 0.1 leaves 0.15.
            step = -d->delay;
            d->delay = 0;
        }
        if (!d->started) begin(*d);
        d->elapsed += step;
        // The small tolerance stops rounding in the summed steps from costing an extra frame.
        if (d->duration > 0 && d->elapsed + 1e-6 < d->duration) {
            apply(*d, static_cast<float>(d->elapsed / d->duration));
            continue;
        }
        apply(*d, 1.f);
        // With loops = 2 the first end counts 1 and restarts, the second counts 2 and finishes.
        // Endless tweens skip the count.
        if (d->loops < 0 || ++d->loopsDone < d->loops) {
            // Overshoot carries into the next loop: 1.05 of a 1 second duration restarts at 0.05.
            // The clamp covers ends accepted slightly early by the tolerance.
            d->elapsed = d->duration > 0 ? std::max(0.0, d->elapsed - d->duration) : 0;
            apply(*d, d->duration > 0 ? static_cast<float>(d->elapsed / d->duration) : 0.f);
            continue;
        }
        finish(i, true);
    }
}

// Includes tweens still waiting out their delay.
size_t TweenManager::activeCount() const {
    return std::count_if(slots_.begin(), slots_.end(), [](const auto& d) { return d->active; });
}

}  // namespace pl
