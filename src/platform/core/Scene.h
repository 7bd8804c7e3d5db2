#pragma once
// Scenes own their root objects. Scenes are registered builders with a build index; loading one
// replaces the active scene at the end of the frame. A persistent scene keeps objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace pl {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    /// -1 for the persistent scene and for scenes made directly in code.
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    friend GameObject& place(std::unique_ptr<GameObject>, Transform*);
    friend std::unique_ptr<GameObject> detachFromOwner(GameObject&);
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using ChangedListener = std::function<void(Scene& next)>;

    static void registerScene(int buildIndex, std::string name, Builder build);
    static bool hasScene(int buildIndex);
    /// Queues the load; it happens at the end of the current frame.
    static void loadScene(int buildIndex);
    static Scene& activeScene();
    static Scene& persistentScene();
    /// Raised after a load has replaced the active scene. Returns an id for removal.
    static int addActiveSceneChanged(ChangedListener listener);
    static void removeActiveSceneChanged(int id);
};

}  // namespace pl
