/*
 * Holds the registered scenes and change listeners in process-wide maps and carries out the scene
 * swap. loadScene stores a build index in the engine; performSceneLoad later takes it, tears down
 * the old scene, runs the new one's builder and then calls the listeners. A reset drops the
 * listeners but leaves the registered scenes in place.
 */
#include "platform/core/Scene.h"

#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Reset.h"

namespace pl {

Scene::~Scene() {
    // Children and components go before the Scene object that they point at.
    while (!roots_.empty()) roots_.pop_back();
}

namespace {
struct Registered {
    std::string name;
    SceneManager::Builder build;
};
std::map<int, Registered>& sceneRegistry() {
    static std::map<int, Registered> r;
    return r;
}
std::map<int, SceneManager::ChangedListener>& listeners() {
    static std::map<int, SceneManager::ChangedListener> l;
    return l;
}
int gNextListener = 1;
const bool kSceneReset = Reset::add([] {
    listeners().clear();
    gNextListener = 1;
});
}  // namespace

void SceneManager::registerScene(int buildIndex, std::string name, Builder build) {
    sceneRegistry()[buildIndex] = {std::move(name), std::move(build)};
}

bool SceneManager::hasScene(int buildIndex) { return sceneRegistry().count(buildIndex) > 0; }

// A second call before the load happens overwrites the index, so the last request wins.
void SceneManager::loadScene(int buildIndex) {
    PL_FAIL_COND_MSG(!hasScene(buildIndex),
                     "SceneManager::loadScene: no scene has build index " + std::to_string(buildIndex));
    Engine::current().pendingScene_ = buildIndex;
}

Scene& SceneManager::activeScene() { return Engine::current().activeScene(); }
Scene& SceneManager::persistentScene() { return Engine::current().persistentScene(); }

int SceneManager::addActiveSceneChanged(ChangedListener listener) {
    listeners()[gNextListener] = std::move(listener);
    return gNextListener++;
}

void SceneManager::removeActiveSceneChanged(int id) { listeners().erase(id); }

void Engine::performSceneLoad() {
    const int index = pendingScene_;
    // Cleared before the builder and listeners run, so a loadScene call made by one of them stays
    // queued.
    pendingScene_ = -1;
    auto it = sceneRegistry().find(index);
    if (it == sceneRegistry().end()) return;
    // The old scene's objects get their OnDisable and OnDestroy before the new one is built.
    for (auto& root : active_->roots_) root->notifyDestroy();
    auto previous = std::move(active_);
    // Freed here, as otherwise the old roots would live on until the function returns.
    previous.reset();
    active_ = std::make_unique<Scene>(it->second.name, index);
    it->second.build(*active_);
    // A listener may add or remove listeners while being called; the copy keeps the iteration
    // valid, and such changes count from the next load.
    auto copy = listeners();
    for (auto& [id, fn] : copy) fn(*active_);
}

}  // namespace pl
