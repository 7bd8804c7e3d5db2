// An idle frame of 1000 objects with an empty Update each, against a plain loop making the same
// virtual call on 1000 heap objects of the same class.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/Ratio.h"

namespace {

class Empty : public pl::Component {
public:
    void Update() override {}
};

// Without this the compiler guesses the target, compares the vtable entry and skips the empty call,
// which the engine's loop (in another file) cannot do: the baseline would then measure no calls at all.
[[gnu::optimize("no-devirtualize-speculatively")]] void plainLoop(
    const std::vector<std::unique_ptr<pl::Component>>& objects) {
    for (auto& o : objects) o->Update();
}

}  // namespace

int main() {
    pl::EngineConfig config;
    config.fixedFrameDt = 0.02f;
    config.targetFrameRate = 0;
    pl::Engine engine(config);
    for (int i = 0; i < 1000; ++i) pl::GameObject::create("o").addComponent<Empty>();
    engine.runFrames(2);

    std::vector<std::unique_ptr<pl::Component>> plain;
    for (int i = 0; i < 1000; ++i) plain.push_back(std::make_unique<Empty>());
    const bool ok = bench::compare(
        "frame_overhead", [&] { engine.runFrame(); }, [&] { plainLoop(plain); }, 1.25);
    return ok ? 0 : 1;
}
