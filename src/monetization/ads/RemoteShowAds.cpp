/*
 * Keeps the first component created as the shared instance and refreshes two switches from remote
 * configuration; a later component still refreshes its own copies, not the shared ones.
 */
#include "monetization/ads/RemoteShowAds.h"

#include "monetization/services/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"

namespace {
const bool kRemoteShowAdsReset = pl::Reset::add([] { RemoteShowAds::instance.reset(); });
}  // namespace

void RemoteShowAds::Awake() {
    if (!instance) instance = this;
    GetRemoteValuesBool();
}

void RemoteShowAds::GetRemoteValuesBool() {
    ShowAds = FirebaseManager::GetRemoteValueBoolean(keyShowAd, ShowAds);
    ShowAppOpen_AfterAd = FirebaseManager::GetRemoteValueBoolean(keyAppOpen, ShowAppOpen_AfterAd);
    pl::Log::line("KeysExists");
}
