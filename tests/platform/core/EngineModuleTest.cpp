/*
 * Drives engine modules through whole frames while the set of modules changes or one frame starts
 * inside another. The modules count their calls, and the tests compare the counters after running
 * frames. The engine is handed raw pointers to objects the tests own, so a module has to be
 * removed before it is freed or goes out of scope. Within a phase, lower order values are called
 * first.
 */
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"
#include "support/EngineFixture.h"

namespace {

struct CountingModule : pl::EngineModule {
    explicit CountingModule(int order) : order_(order) {}
    int order() const override { return order_; }
    void onInput() override { ++inputs; }
    void onRender() override { ++renders; }
    int inputs = 0;
    int renders = 0;

private:
    int order_;
};

// Adds or removes another module from inside its own render phase.
struct ChangingModule : CountingModule {
    using CountingModule::CountingModule;
    void onRender() override {
        CountingModule::onRender();
        // Clears the pointer while reading it, so the module is added in one render only and not
        // again in later frames.
        if (toAdd) pl::Engine::current().addModule(std::exchange(toAdd, nullptr));
        if (toRemove) {
            // Removal comes before the free, so the engine is told to drop the pointer while it is
            // still valid.
            pl::Engine::current().removeModule(toRemove);
            if (freeRemoved) freeRemoved->reset();
            toRemove = nullptr;
        }
    }
    pl::EngineModule* toAdd = nullptr;
    pl::EngineModule* toRemove = nullptr;
    std::unique_ptr<CountingModule>* freeRemoved = nullptr;
};

using EngineModuleTest = pltest::EngineFixture;

TEST_F(EngineModuleTest, AModuleAddedDuringAPhaseJoinsFromTheNextPhase) {
    ChangingModule late(1000);
    CountingModule early(0);
    late.toAdd = &early;
    engine().addModule(&late);
    runFrames(1);
    EXPECT_EQ(early.renders, 0) << "sorted in ahead of the module that added it, yet not called this frame";
    EXPECT_EQ(early.inputs, 0);
    runFrames(1);
    EXPECT_EQ(early.inputs, 1);
    EXPECT_EQ(early.renders, 1);
    EXPECT_EQ(late.renders, 2);
    engine().removeModule(&early);
    engine().removeModule(&late);
}

TEST_F(EngineModuleTest, AModuleRemovedDuringAPhaseIsNotCalledAgainEvenWhenFreed) {
    ChangingModule first(0);
    auto second = std::make_unique<CountingModule>(1);
    CountingModule third(2);
    // Orders 0, 1 and 2 put the removed module between two that stay. It is gone before its turn
    // in the first frame, and the walk has to get from the first to the third without touching it.
    first.toRemove = second.get();
    first.freeRemoved = &second;
    engine().addModule(&first);
    engine().addModule(second.get());
    engine().addModule(&third);
    runFrames(2);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(third.renders, 2) << "the rest of the phase still runs";
    EXPECT_EQ(first.renders, 2);
    engine().removeModule(&first);
    engine().removeModule(&third);
}

// Runs a whole frame from inside its render phase, once.
struct NestingModule : CountingModule {
    using CountingModule::CountingModule;
    void onRender() override {
        CountingModule::onRender();
        // The condition ends the recursion. The outer call raises renders to 1 and starts the
        // inner frame, where it becomes 2 and starts no other. The inner walk then goes on to the
        // next module, and the outer walk calls that module again.
        if (renders == 1) pl::Engine::current().runFrame();
    }
};

TEST_F(EngineModuleTest, APhaseRunFromInsideAPhaseLeavesTheOuterWalkIntact) {
    NestingModule nesting(0);
    CountingModule after(1);
    engine().addModule(&nesting);
    engine().addModule(&after);
    runFrames(1);
    EXPECT_EQ(nesting.renders, 2);
    EXPECT_EQ(after.renders, 2) << "once in the inner frame, once in the outer";
    EXPECT_EQ(after.inputs, 2);
    engine().removeModule(&nesting);
    engine().removeModule(&after);
}

}  // namespace
