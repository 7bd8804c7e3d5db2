// A rendered frame of the first level with the punch in flight (game, UI and renderer, finished with
// glFinish) against the same frame with the light's shadows off: what the shadow pass adds. Time stands
// still on that frame; the arm goes back and forth by one frame of its punch, so the shadow map's texels
// under the arm's old and new places are redrawn every time. Timed in processor seconds of the whole
// process (the software GL driver draws on many threads).
#include <epoxy/gl.h>

#include <cstdio>
#include <filesystem>

#include "app/PlatformRuntime.h"
#include "content/GameContent.h"
#include "content/scene/GameScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/render/Light.h"
#include "platform/store/Prefs.h"
#include "support/Ratio.h"
#include "tools/AutoPlayer.h"

namespace {

constexpr int kMaxFrames = 3000;
constexpr int kFramesIntoThePunch = 4;

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "punchline-game-render";
    std::filesystem::remove_all(data);
    pl::Application::setDataDirectory(data);
    if (!pl::Prefs::open(data)) return 1;
    pl::DeviceProfile profile;
    if (!pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles" / "default.json", profile)) return 1;
    pl::DeviceProfile::setCurrent(profile);
    if (const std::string error = content::registerGameContent(pl::Application::assetDirectory()); !error.empty()) {
        std::fprintf(stderr, "game_render: %s\n", error.c_str());
        return 1;
    }
    pl::Random::seed(1);
    pl::Log::setEnabled(false);  // the game's own lines would mix into the bench's
    bool ok = false;
    {
        pl::Engine engine({0.02f, 0});
        app::PlatformRuntime runtime(engine, false, true);
        pl::SceneManager::loadScene(content::kGameSceneIndex);
        engine.runFrame();
        const content::AutoPlayer& bot = content::startAutoplay(1, nullptr);
        for (int f = 0; f < kMaxFrames && bot.punches() == 0; ++f) engine.runFrame();
        engine.runFrames(kFramesIntoThePunch);
        pl::GameObject* arm = pl::GameObject::find("arm");
        pl::GameObject* hand = pl::GameObject::find("hand");
        pl::Light* light = pl::Light::main();
        if (bot.punches() == 0 || !arm || !hand || !light) {
            std::fprintf(stderr, "game_render: no punch in flight to draw\n");
            return 1;
        }
        // The punch stretches the arm and carries the hand at its end: two frames of it, drawn in turn.
        struct Pose {
            glm::vec3 armScale, handAt;
        };
        const auto pose = [&] { return Pose{arm->transform().localScale(), hand->transform().position()}; };
        const Pose first = pose();
        engine.runFrame();
        const Pose poses[2] = {first, pose()};
        pl::Time::setTimeScale(0);
        int frame = 0;
        const auto draw = [&](bool shadows) {
            light->shadows = shadows;
            const Pose& p = poses[++frame & 1];
            arm->transform().setLocalScale(p.armScale);
            hand->transform().setPosition(p.handAt);
            engine.runFrame();
            glFinish();
        };
        ok = bench::compare(
            "game_render", [&] { draw(true); }, [&] { draw(false); }, 1.25, 7, 0.3, bench::Clock::ProcessCpu);
    }
    pl::Prefs::close();
    std::filesystem::remove_all(data);
    return ok ? 0 : 1;
}
