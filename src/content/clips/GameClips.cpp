#include <array>
#include <cstdlib>

#include "content/clips/ClipSets.h"
#include "content/clips/GameClips.h"

namespace content {
namespace {

// The order of the game's animation types; a clip's position here is its type's value.
constexpr std::array<std::string_view, 30> kHumanOrder{
    "Idle",      "Talking", "Sitting",    "Circle",  "Cheer",      "Angry",       "Boxing", "Book", "Saw",  "Dance",
    "TeleScope", "Yell",    "BootyDance", "Laying",  "SnakeDance", "SittingClap", "Swim",   "Kiss", "Hang", "Taunt",
    "Goal",      "Dumble",  "Aim",        "Handsup", "Excited",    "Golf",        "Run",    "Fun",  "Fall", "Hold"};

const std::array<pl::Clip, kHumanOrder.size()>& humanClips() {
    static const auto clips = [] {
        std::array<pl::Clip, kHumanOrder.size()> out{};
        const std::span<const pl::Clip> sets[] = {clipsets::calm(), clipsets::party(), clipsets::action()};
        for (size_t i = 0; i < kHumanOrder.size(); ++i) {
            bool found = false;
            for (auto set : sets)
                for (const pl::Clip& c : set)
                    if (c.name == kHumanOrder[i]) out[i] = c, found = true;
            if (!found) std::abort();  // a clip file lost an entry: a build mistake, caught by any test
        }
        return out;
    }();
    return clips;
}

}  // namespace

void registerGameClips() {
    pl::registerClips(pl::RigKind::Humanoid, humanClips());
    pl::registerClips(pl::RigKind::Arm, clipsets::arm());
}

}  // namespace content
