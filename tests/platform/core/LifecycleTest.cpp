/*
 * Pins down when component hooks run, when destroyed objects disappear and how activation, scene
 * loads, parenting and time scale behave. Most tests build objects in a fresh fixture, run a
 * number of frames and compare the result. A recording component appends its tag and hook name to
 * one shared list, so the order across components can be compared as a whole. The list is emptied
 * in the set-up and again between steps, so that an expectation covers just the calls since the
 * last clearing. A frame advances the game clock by 0.02 s at normal time scale.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// Shared by the recorders of a test. It is global, so entries survive the component that wrote
// them, and OnDestroy can still be checked afterwards.
std::vector<std::string> gCalls;

class Recorder : public pl::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { gCalls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag_ + ".Start"); }
    void Update() override { gCalls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag_ + ".LateUpdate"); }
    void FixedUpdate() override { gCalls.push_back(tag_ + ".FixedUpdate"); }
    void OnDisable() override { gCalls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Overrides a single hook with an empty body: detection goes by the override, not by what it does.
class UpdateOnly : public pl::Component {
public:
    void Update() override {}
};

class LifecycleTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    auto& go = pl::GameObject::create("a");
    go.addComponent<Recorder>("a");
    // Awake and OnEnable run inside addComponent, before any frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gCalls.clear();
    runFrames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}))
        << "Start precedes the first Update; the fixed step before it skips the unstarted component";
    gCalls.clear();
    runFrames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    gCalls.clear();
    // The object still gets a full frame of hooks; OnDisable and OnDestroy follow after LateUpdate
    // of that frame.
    pl::destroy(&go);
    EXPECT_TRUE(gCalls.empty()) << "destroy is deferred to the end of the frame";
    runFrames(1);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreKnown) {
    // Equality, not a mask test: hooks merely inherited from the base class must not set a bit.
    EXPECT_EQ(pl::hooksOf<UpdateOnly>(), pl::kHookUpdate);
    EXPECT_EQ(pl::hooksOf<Recorder>() & (pl::kHookUpdate | pl::kHookLateUpdate | pl::kHookFixedUpdate),
              pl::kHookUpdate | pl::kHookLateUpdate | pl::kHookFixedUpdate);
    EXPECT_EQ(pl::hooksOf<Recorder>() & pl::kHookGUI, 0u);
}

TEST_F(LifecycleTest, RefReadsNullAfterEachKindOfDestroy) {
    auto& deferred = pl::GameObject::create("deferred");
    auto& immediate = pl::GameObject::create("immediate");
    auto& delayed = pl::GameObject::create("delayed");
    auto& comp = pl::GameObject::create("holder").addComponent<UpdateOnly>();
    pl::Ref<pl::GameObject> rDeferred(deferred), rImmediate(immediate), rDelayed(delayed);
    pl::Ref<UpdateOnly> rComp(comp);
    // A reference to the base type made from a derived one has to follow the same component and go
    // null with it.
    pl::Ref<pl::Component> rBase = rComp;

    pl::destroyImmediate(&immediate);
    EXPECT_FALSE(rImmediate);
    pl::destroy(&deferred);
    pl::destroy(&comp);
    pl::destroy(&delayed, 1.0f);
    // destroy only marks the object, so it can be used until the current frame ends.
    // destroyImmediate above took effect at once.
    EXPECT_TRUE(rDeferred);
    runFrames(1);
    EXPECT_FALSE(rDeferred);
    EXPECT_FALSE(rComp);
    EXPECT_FALSE(rBase);
    EXPECT_TRUE(pl::GameObject::find("holder")) << "destroying a component keeps its object";
    // With the frame already run this makes 49 frames, 49 * 0.02 = 0.98 s, just short of the 1 s
    // delay. Two more give 1.02 s, which is past it.
    runFrames(48);
    EXPECT_TRUE(rDelayed) << "0.98 s of game time";
    runFrames(2);
    EXPECT_FALSE(rDelayed);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    auto& parent = pl::GameObject::create("p");
    auto& child = pl::GameObject::create("c", &parent.transform());
    child.addComponent<Recorder>("c");
    pl::Ref<pl::GameObject> rChild(child);
    gCalls.clear();
    pl::destroyImmediate(&parent);
    EXPECT_FALSE(rChild);
    // The hooks of the child run although only the parent was named, and they have run by the time
    // destroyImmediate returns.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    auto& parent = pl::GameObject::createInactive("p");
    auto& child = pl::GameObject::create("c", &parent.transform());
    child.addComponent<Recorder>("c");
    EXPECT_TRUE(gCalls.empty()) << "an inactive tree does not wake";
    // The child's own flag stays set while its parent is inactive; only the state combined over
    // the hierarchy is false. That is why activating the parent alone wakes the child.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child.activeInHierarchy());
    gCalls.clear();
    parent.setActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    runFrames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"})) << "inactive components get no hooks";
    gCalls.clear();
    // The component was disabled before its first frame, so Start is still owed and comes now,
    // while Awake was already spent on the first activation.
    parent.setActive(true);
    runFrames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}))
        << "Awake once only; Start on first enabled frame";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsObject) {
    auto& r = pl::GameObject::create("a").addComponent<Recorder>("a");
    // Lets Start and the first updates pass, so that OnDisable is the only call left to expect.
    runFrames(1);
    gCalls.clear();
    r.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable"}));
    EXPECT_FALSE(r.isActiveAndEnabled());
}

TEST_F(LifecycleTest, SceneLoadAtEndOfFrameKeepsSurvivors) {
    int built = 0;
    pl::SceneManager::registerScene(1, "game", [&](pl::Scene&) {
        ++built;
        pl::GameObject::create("fromBuilder");
    });
    std::vector<std::string> changed;
    // Both callbacks capture locals of this test by reference, so they must not be called after it
    // returns.
    pl::SceneManager::addActiveSceneChanged([&](pl::Scene& next) { changed.push_back(next.name()); });

    auto& survivor = pl::GameObject::create("survivor");
    // Exempts this object from the clearing that a scene load does; the leaver has no such mark
    // and goes.
    survivor.dontDestroyOnLoad();
    pl::Ref<pl::GameObject> rLeaver(pl::GameObject::create("leaver"));
    pl::SceneManager::loadScene(1);
    // loadScene only files the request. The builder runs and the old objects go at the end of the
    // next frame, so code after the call still sees the old scene.
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(rLeaver);
    runFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(rLeaver);
    EXPECT_TRUE(pl::GameObject::find("survivor"));
    EXPECT_TRUE(pl::GameObject::find("fromBuilder"));
    EXPECT_EQ(pl::SceneManager::activeScene().buildIndex(), 1);
    EXPECT_EQ(changed, (std::vector<std::string>{"game"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    auto& a = pl::GameObject::create("a");
    a.transform().setPosition({1, 2, 3});
    a.transform().setLocalScale({2, 2, 2});
    auto& b = pl::GameObject::create("b");
    b.transform().setPosition({5, 0, 0});
    // The local position is recomputed to hold the world position: (5 - 1) / 2 = 2 on x, from the
    // parent's position 1 and scale 2.
    b.transform().setParent(&a.transform());
    EXPECT_NEAR(b.transform().position().x, 5, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().x, 2, 1e-5);
    EXPECT_EQ(b.scene(), a.scene());
    EXPECT_EQ(a.transform().childCount(), 1);
}

TEST_F(LifecycleTest, TimeScaleZeroHaltsGameTimeAndPhysicsSteps) {
    auto& r = pl::GameObject::create("a").addComponent<Recorder>("a");
    (void)r;
    // Gets Start out of the way first. Without it the missing FixedUpdate calls could be put down
    // to an unstarted component instead of the time scale.
    runFrames(1);
    pl::Time::setTimeScale(0);
    const float before = pl::Time::time();
    gCalls.clear();
    runFrames(5);
    EXPECT_EQ(pl::Time::time(), before);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.Update"), 5) << "the frame loop goes on";
    // One frame before the halt and five during it: frames are counted even while game time stands
    // still.
    EXPECT_EQ(pl::Time::frameCount(), 6);
}

}  // namespace
