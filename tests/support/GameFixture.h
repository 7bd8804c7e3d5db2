#pragma once
// The game scene as the app runs it headless: the shipped templates and scene values (or levels of the
// test's own), with input, UI routing, physics and animation.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "content/GameContent.h"
#include "content/scene/GameScene.h"
#include "game/characters/RagdollHandler.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "game/punch/HitAble.h"
#include "platform/anim/AnimationModule.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace pltest {

class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        addModules();
    }
    void TearDown() override {
        removeModules();
        EngineFixture::TearDown();
    }

    /// Ends this launch as the process would end, then starts the next one on the same data folder.
    void relaunch() {
        removeModules();
        engine_.reset();
        startEngine();
        addModules();
    }

    /// The shipped levels, or these level files (name, text) with the shipped scene values and feedback.
    void useLevels(const std::vector<std::pair<std::string, std::string>>& levels = {}) {
        std::filesystem::path assets = pl::Application::assetDirectory();
        if (!levels.empty()) {
            const auto dir = dataDir() / "assets";
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir / "levels");
            std::filesystem::create_directories(dir / "scenes");
            for (const char* scene : {"game.json", "feedback.json"})
                std::filesystem::copy_file(assets / "scenes" / scene, dir / "scenes" / scene);
            for (const auto& [name, text] : levels) std::ofstream(dir / "levels" / name) << text;
            assets = dir;
        }
        ASSERT_EQ(content::registerGameContent(assets), "");
    }

    /// Loads the game scene and runs until its first level stands.
    void startGame() {
        if (!pl::SceneManager::hasScene(content::kGameSceneIndex)) useLevels();
        pl::SceneManager::loadScene(content::kGameSceneIndex);
        runFrames(2);
        ASSERT_TRUE(GameManager::instance);
    }
    GameManager& gm() { return *GameManager::instance; }
    LevelData& level() { return *gm().levelManager->currentSpawnLevel; }
    /// The template index of the level being played.
    static int builtTemplate() {
        return RemoteLevelOrder::TextIntoNumbers[static_cast<size_t>(GameData::VisibleLevel())];
    }
    /// Knocks down one character and reports its death as hit resolution does.
    void kill(RagdollHandler& c) {
        c.AfterUpButton();
        if (level().CheckForAllDead(&c)) gm().hitAble->isAllDead = true;
    }
    void killAll() {
        std::vector<RagdollHandler*> alive;
        for (auto& c : level().ragdollHandler) alive.push_back(c.get());
        for (RagdollHandler* c : alive) kill(*c);
    }
    /// Game seconds of one win: from the last death to the next level.
    float winSeconds() { return gm().coinSoundDelay + 1.2f; }
    static int logCount(const std::string& line) {
        int n = 0;
        for (const auto& l : pl::Log::recent()) n += l == line;
        return n;
    }

    void addModules() {
        engine().addModule(&input_);
        ui_.attach(engine(), nullptr);
        engine().addModule(&animation_);
        pl::PhysicsWorld::instance();
    }
    void removeModules() {
        engine().unloadAll();
        ui_.detach(engine(), nullptr);
        engine().removeModule(&animation_);
        engine().removeModule(&input_);
    }

    pl::InputModule input_;
    pl::UiModule ui_;
    pl::AnimationModule animation_;
};

}  // namespace pltest
