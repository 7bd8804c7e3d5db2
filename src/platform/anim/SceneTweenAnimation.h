#pragma once
// A tween set up in scene data: doors that swing, characters that pace, props that bob. It moves
// by, turns by and scales to, relative to the pose it starts from, with a delay, an ease and loops.
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ease.h"

namespace pl {

class TemplateFields;

enum class LoopType { Restart, Yoyo };

struct SceneTweenSettings {
    glm::vec3 moveBy{0};               ///< local units, added to the start position
    glm::vec3 rotateBy{0};             ///< Euler degrees, turned on top of the start rotation (any size)
    std::optional<glm::vec3> scaleTo;  ///< local scale at the end; none keeps the scale
    float duration = 1;                ///< seconds of one run, above 0
    float delay = 0;                   ///< seconds before the first run
    Ease ease = Ease::InOutSine;
    int loops = 1;  ///< runs; -1 forever
    LoopType loopType = LoopType::Yoyo;
    bool autoplay = true;  ///< starts by itself when the scene starts

    /// From {"moveBy": [x,y,z], "rotateBy": [x,y,z], "scaleTo": [x,y,z], "duration": s, "delay": s,
    /// "ease": "InOutSine", "loops": n, "loopType": "yoyo" | "restart", "autoplay": bool}; every key is
    /// optional. A bad value is recorded in fields and leaves its default.
    static SceneTweenSettings read(TemplateFields& fields);
};

class SceneTweenAnimation final : public Component {
public:
    explicit SceneTweenAnimation(const SceneTweenSettings& settings = {});

    /// Runs from the start pose (taken at the first play) from its beginning, delay included.
    void play();
    bool isPlaying() const { return playing_; }
    const SceneTweenSettings& settings() const { return settings_; }

    void Start() override;
    void Update() override;

private:
    void applyAt(float progress);

    SceneTweenSettings settings_;
    bool playing_ = false;
    bool captured_ = false;
    float elapsed_ = 0;
    glm::vec3 startPosition_{0};
    glm::quat startRotation_{1, 0, 0, 0};
    glm::vec3 startScale_{1};
};

}  // namespace pl
