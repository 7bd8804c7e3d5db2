/*
 * Keeps the open covers and dialogs and works out from them what the engine, the audio and the
 * input may do. Opening one installs a module on first use, stamps the item with an id and the
 * real time, then applies the hold. Each frame the module's onInput walks both lists and acts on
 * clicks and elapsed times, running callbacks as items finish. Taking an item down by its id
 * instead drops its callbacks uncalled. gScreenState is shared with the drawing and the banner
 * layout, and a reset clears it.
 */
#include "platform/desktop/SimScreen.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/desktop/SimScreenState.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Gui.h"

namespace pl {
namespace simscreen {

// Separate from ensureModule because setBanner needs the layer too, and gets it without the engine
// check.
void ensureSystemLayer() { Gui::setSystemLayer(&drawScreen); }

namespace {

// Runs the screen's clock each frame, right after input, so its callbacks land before the game's frame.
class ScreenModule final : public EngineModule {
public:
    void onInput() override;
    int order() const override { return InputModule::kOrder + 50; }
};

State gScreenState;
std::unique_ptr<ScreenModule> gModule;
// Starts at 1 so that 0 can mean "did not open". Covers and dialogs share the counter, which lets
// one idsBefore value serve both walks.
uint32_t gNextId = 1;
const bool kSimScreenReset = Reset::add([] {
    gScreenState = State{};
    gModule.reset();
    gNextId = 1;
});

bool ensureModule() {
    if (!Engine::exists()) {
        Log::line("SimScreen: no engine, so nothing can show");
        return false;
    }
    if (!gModule) {
        gModule = std::make_unique<ScreenModule>();
        // The engine gets a plain pointer; gModule stays the owner.
        Engine::current().addModule(gModule.get());
    }
    ensureSystemLayer();
    return true;
}

// Covers hold the game; covers and dialogs take focus and the pointer.
void applyHold() {
    if (!Engine::exists()) return;
    // Derived afresh from the lists instead of switched on and off: with two covers open, closing
    // one leaves the list non-empty and the game held.
    const bool covered = !gScreenState.covers.empty();
    const bool over = covered || !gScreenState.dialogs.empty();
    Engine::current().holdGame(covered);
    AudioListener::setHeld(covered);
    Input::setGameBlocked(over);
    Engine::current().setScreenOver(over);
}

template <typename T>
auto findById(std::vector<T>& list, uint32_t id) {
    return std::find_if(list.begin(), list.end(), [id](const T& item) { return item.id == id; });
}

template <typename T, typename Request>
uint32_t openOn(std::vector<T>& list, Request request) {
    if (!ensureModule()) return 0;
    const uint32_t id = gNextId++;
    T& item = list.emplace_back();
    item.id = id;
    item.request = std::move(request);
    item.openedAt = Time::realtimeExact();
    applyHold();
    return id;
}

template <typename T>
void closeOn(std::vector<T>& list, uint32_t id) {
    auto it = findById(list, id);
    if (it == list.end()) return;
    list.erase(it);
    applyHold();
}

// The callback runs after the screen's state is settled: it may open or close anything.
template <typename T, typename Request, typename Arg>
void finishOn(std::vector<T>& list, uint32_t id, std::function<void(Arg)> Request::*callback, Arg arg) {
    // The id must be in the list, since the result is used unchecked. The step functions pass the
    // id of the item they are looking at.
    auto it = findById(list, id);
    // Moved out before the erase, which destroys the request that holds it. The id and arg are
    // copies for the same reason.
    auto call = std::move(it->request.*callback);
    list.erase(it);
    applyHold();
    if (call) call(arg);
}

// A negative `after` means never. Opened at 10 with `after` 5, an item is due once `now` reaches
// 15 less kClockSlack; with 0 it is due on the first step that considers it.
bool due(double openedAt, double after, double now) { return after >= 0 && now - openedAt + kClockSlack >= after; }

// Each step acts on one due cover or dialog, then the lists are walked again, since its callback may
// change them. What opens during the walk waits for the next frame (ids from `idsBefore` on).
bool stepCovers(double now, uint32_t idsBefore) {
    for (OpenCover& cover : gScreenState.covers) {
        if (cover.id >= idsBefore) continue;
        // Tested before closing, so a cover with rewardAfter and seconds both at 5 is rewarded in
        // one step and closed in the next, within the same frame. Being attended does not hold
        // back the reward.
        if (!cover.rewarded && due(cover.openedAt, cover.request.rewardAfter, now)) {
            // Set before the callback, or the next walk would find the reward due again.
            cover.rewarded = true;
            if (auto onReward = cover.request.onRewardEarned) onReward();  // a copy: it may close its own cover
            // Leaves the loop at once: the callback may have changed the vector, and `cover` with
            // it.
            return true;
        }
        const bool timedOut = !gScreenState.attended && due(cover.openedAt, cover.request.seconds, now);
        if (cover.closeClicked || timedOut) {
            finishOn(gScreenState.covers, cover.id, &CoverRequest::onClosed,
                     cover.closeClicked ? CoverEnd::Player : CoverEnd::TimedOut);
            return true;
        }
    }
    return false;
}

bool stepDialogs(double now, uint32_t idsBefore) {
    for (const OpenDialog& dialog : gScreenState.dialogs) {
        if (dialog.id >= idsBefore) continue;
        // A click is looked at before the scripted time, so a person's answer wins when both are
        // there.
        if (dialog.clicked) {
            finishOn(gScreenState.dialogs, dialog.id, &DialogRequest::onAnswered, *dialog.clicked);
            return true;
        }
        if (!gScreenState.attended && due(dialog.openedAt, dialog.request.answerAfter, now)) {
            finishOn(gScreenState.dialogs, dialog.id, &DialogRequest::onAnswered, DialogAnswer::Scripted);
            return true;
        }
    }
    return false;
}

void ScreenModule::onInput() {
    const double now = Time::realtimeExact();
    const uint32_t idsBefore = gNextId;
    // Covers go first; dialogs are stepped when no cover has anything due. The loop ends because
    // each step marks a reward or removes an item, and anything a callback opens has an id from
    // idsBefore on. Without that bound, a dialog with answerAfter 0 that reopens itself would spin
    // here.
    while (stepCovers(now, idsBefore) || stepDialogs(now, idsBefore)) {}
}

}  // namespace

State& state() { return gScreenState; }

}  // namespace simscreen

using simscreen::gScreenState;

SimScreen::CoverId SimScreen::openCover(CoverRequest request) {
    return simscreen::openOn(gScreenState.covers, std::move(request));
}
void SimScreen::closeCover(CoverId id) { simscreen::closeOn(gScreenState.covers, id); }

bool SimScreen::isCoverOpen(CoverId id) { return simscreen::findById(gScreenState.covers, id) != gScreenState.covers.end(); }
bool SimScreen::covered() { return !gScreenState.covers.empty(); }

SimScreen::DialogId SimScreen::openDialog(DialogRequest request) {
    return simscreen::openOn(gScreenState.dialogs, std::move(request));
}
void SimScreen::closeDialog(DialogId id) { simscreen::closeOn(gScreenState.dialogs, id); }

bool SimScreen::isDialogOpen(DialogId id) { return simscreen::findById(gScreenState.dialogs, id) != gScreenState.dialogs.end(); }
bool SimScreen::hasDialog() { return !gScreenState.dialogs.empty(); }

// Times count from openedAt even while attended, so switching to unattended lets an overdue cover
// or dialog finish at the next step.
void SimScreen::setAttended(bool attended) { gScreenState.attended = attended; }
bool SimScreen::attended() { return gScreenState.attended; }

}  // namespace pl
