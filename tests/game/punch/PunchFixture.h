#pragma once
// A headless game scene reduced to the punch: input, UI routing, physics and animation; a camera at the
// origin looking along +Z with the arm at the bottom of its view; a canvas with the touch field, a
// button and the crosshair; a game manager whose level holds one character ahead and a back wall on
// layer 7. The screen is 1080x1920, so canvas units are pixels.
#include <string>

#include <glm/glm.hpp>

#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/FixedTouchField.h"
#include "game/punch/HitAble.h"
#include "game/punch/PunchHandler.h"
#include "platform/anim/AnimationModule.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace pltest {

inline constexpr glm::vec3 kCharacterAt{1.5f, 0, 6};  ///< the character's feet
inline constexpr float kBackWallZ = 30;               ///< the layer-7 wall behind everything
inline constexpr glm::vec3 kArmRestScale{1, 1, 0.3f};

class PunchFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    GameManager& game() { return *GameManager::instance; }
    HitAble& hitAble() { return *game().hitAble; }
    PunchHandler& arm() { return *game().punchHandler; }
    pl::RectTransform& crossAir() { return *game().crossAir; }
    LevelData& level() { return *game().levelManager->currentSpawnLevel; }
    RagdollHandler& character() { return *level().ragdollHandler.front(); }
    /// The character's body and head parts, found by name in the built level.
    pl::GameObject& part(const std::string& name);

    glm::vec2 screenPoint(const glm::vec3& world) const;
    /// A static box on the given layer whose face toward the camera lies at z.
    pl::GameObject& wall(float z, int layer = 0);

    /// Moves the pointer (pressed or not) and runs one frame.
    void pointer(bool down, glm::vec2 at);
    void press(glm::vec2 at) { pointer(true, at); }
    void release(glm::vec2 at) { pointer(false, at); }

    pl::Camera* camera_ = nullptr;
    FixedTouchField* field_ = nullptr;
    pl::Button* button_ = nullptr;

private:
    glm::ivec2 savedSize_{0};
    pl::InputModule input_;
    pl::UiModule ui_;
    pl::AnimationModule anim_;
};

}  // namespace pltest
