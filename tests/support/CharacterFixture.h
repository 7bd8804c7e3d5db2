#pragma once
// The game as it runs headless (its scene brings the sound and particle managers), on a level written
// by the test: a camera looking along +Z at characters a few units ahead, on a ground that raises dust.
// Development mode is on, so every sound request shows in the engine's log.
#include <string>

#include <glm/glm.hpp>

#include "game/characters/RagdollHandler.h"
#include "game/punch/HitAble.h"
#include "game/punch/PunchHandler.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/GameFixture.h"

namespace pltest {

class CharacterFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        pl::Application::setDev(true);
    }
    void TearDown() override {
        pl::Application::setDev(false);
        GameFixture::TearDown();
    }

    /// Starts the game on one level: `characters` and the rest of the level's keys, as JSON text.
    void play(const std::string& characters, const std::string& rest = "") {
        useLevels({{"01-test.json", R"({"name": "test", )" + rest + R"(
            "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
            "characters": [)" + characters +
                                        R"(],
            "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})"}});
        startGame();
        runFrames(3);
    }
    /// A character standing at x, z of the level, facing the camera.
    static std::string at(float x, float z, const std::string& more = "") {
        return R"({"pose": {"position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
               R"(], "rotation": [0, 180, 0]})" + (more.empty() ? "" : ", " + more) + "}";
    }

    RagdollHandler& character(size_t i) { return *characters_.at(i); }
    /// Every character the level started with, dead ones included.
    void rememberCharacters() {
        characters_.clear();
        for (auto& c : level().ragdollHandler) characters_.emplace_back(c);
    }

    /// A press on the world point, held a few frames, then the release; runs until the fist arrives.
    void punch(const glm::vec3& world) {
        const glm::vec2 screen(gm().mainCamera->worldToScreenPoint(world));
        for (int i = 0; i < 3; ++i) {
            pl::Input::simulatePointer(true, screen);
            runFrames(1);
        }
        pl::Input::simulatePointer(false, screen);
        runFrames(4);
    }
    static glm::vec3 chest(RagdollHandler& c) { return c.allPartRb[2]->transform().position(); }
    static glm::vec3 head(RagdollHandler& c) { return c.headRb->transform().position() + glm::vec3(0, 0.15f, 0); }

    std::vector<pl::Ref<RagdollHandler>> characters_;
};

}  // namespace pltest
