/*
 * Gives each toast a start and an end in real time, one after another, and looks up the one
 * showing now. Records stay in gHistory until a reset; the view draws whichever one onScreen
 * finds.
 */
#include "platform/services/Toast.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/desktop/ToastView.h"

namespace pl {
namespace {
std::vector<ToastRecord> gHistory;
Ref<ToastView> gView;
const bool kToastReset = Reset::add([] {
    gHistory.clear();
    gView.reset();
});

void ensureView() {
    // With no engine the toast is still recorded, and a later show tries again to create the view.
    if (gView || !Engine::exists()) return;
    GameObject& object = GameObject::create("Toast");
    object.dontDestroyOnLoad();
    gView = &object.addComponent<ToastView>();
}
}  // namespace

void Toast::show(std::string message, ToastLength length) {
    if (Application::isHeadless()) return;  // no activity to show it in
    const double now = Time::realtimeExact();
    // Queues behind the last toast: shown at 10 while that one hides at 12, it starts at 12; shown
    // at 15, it starts at once.
    const double start = gHistory.empty() ? now : std::max(now, gHistory.back().hideAt);
    const double seconds = length == ToastLength::Long ? kLongSeconds : kShortSeconds;
    gHistory.push_back({std::move(message), length, start, start + seconds});
    ensureView();
}

const std::vector<ToastRecord>& ToastRecords::history() { return gHistory; }

const ToastRecord* ToastRecords::onScreen() {
    const double now = Time::realtimeExact();
    // Newest first: queued toasts that have not started are passed over until one covers `now`.
    for (auto it = gHistory.rbegin(); it != gHistory.rend(); ++it) {
        if (it->hideAt <= now) break;  // later ones start after earlier ones end
        if (it->shownAt <= now) return &*it;
    }
    return nullptr;
}

}  // namespace pl
