/*
 * Keeps an overlay active until a touch comes after kMinSeconds, then clears the static flag, so
 * that overlays started later in the process switch themselves off in Start.
 */
#include "monetization/ads/AppOpenStandby.h"

#include "monetization/ads/AdsManager.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {
const bool kAppOpenStandbyReset = pl::Reset::add([] { AppOpenStandby::flag = true; });
}  // namespace

void AppOpenStandby::Start() { gameObject().setActive(flag); }

void AppOpenStandby::Update() {
    timer += pl::Time::unscaledDeltaTime();
    if (!flag || pl::Input::touchCount() == 0 || timer <= kMinSeconds) return;
    flag = false;
    gameObject().setActive(false);
    // The overlay also goes when no ads manager exists.
    if (AdsManager::Instance) AdsManager::Instance->SetAppOpenAutoShow(false);
}
