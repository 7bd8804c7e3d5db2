/*
 * Prints the state of the ads layer as overlay text without changing it. Describe reads the
 * manager's gate times and the remote switches, then passes each network adapter to the same
 * helpers, which ask formatState for one format at a time. A missing manager, switch object or
 * adapter gets a line of its own, so the page works at any stage of start-up.
 */
#include "monetization/ads/AdsReport.h"

#include <algorithm>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RemoteShowAds.h"
#include "platform/core/Time.h"

namespace {
constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::MREC, AdFormat::Interstitial, AdFormat::Rewarded,
                                 AdFormat::AppOpen};

const char* onOff(bool value) { return value ? "on" : "off"; }

// A gate lets a request through strictly after its time on the game clock.
void gate(pl::OverlayLines& lines, const char* name, float opensAfter, float now) {
    // The same strict comparison as the manager's own gates: at exactly the gate time the request
    // is still refused, and the line reads "in 0.0 s".
    if (now > opensAfter)
        lines.add("Next %s: allowed now", name);
    else
        lines.add("Next %s: in %.1f s", name, static_cast<double>(opensAfter - now));
}

const char* retryText(AdRetry retry) { return retry == AdRetry::Armed ? "retry armed" : "retry spent"; }

void formats(pl::OverlayLines& lines, const AdNetworkBase& network, float now) {
    for (AdFormat format : kFormats) {
        const AdFormatState s = network.formatState(format);
        // Formats that the adapter does not serve get no line at all, rather than a "not loaded"
        // that would look like a failure.
        if (!s.served) continue;
        const char* loaded = s.loaded ? "loaded" : "not loaded";
        const char* showing = s.showing ? "showing" : "-";
        // Only a pending retry has a time worth counting down. It is held at zero once due:
        // retryAt 30 with the clock at 31.2 prints 0.0, not -1.2.
        if (s.retry == AdRetry::Pending)
            lines.add("  %-12s %-10s %-7s retry in %.1f s", NameOf(format), loaded, showing,
                      static_cast<double>(std::max(0.f, s.retryAt - now)));
        else if (s.retry != AdRetry::None)
            lines.add("  %-12s %-10s %-7s %s", NameOf(format), loaded, showing, retryText(s.retry));
        else
            lines.add("  %-12s %-10s %s", NameOf(format), loaded, showing);
    }
}

void network(pl::OverlayLines& lines, const char* name, const AdNetworkBase* adapter, float now) {
    if (!adapter) {
        lines.add("%s: not on the scene", name);
        return;
    }
    lines.add("%s: %s", name, adapter->isInitialized ? "initialized" : "not initialized");
    formats(lines, *adapter, now);
}
}  // namespace

void AdsReport::Describe(pl::OverlayLines& lines) {
    const AdsManager* m = AdsManager::Instance.get();
    if (!m) {
        lines.add("No ads manager");
        return;
    }
    // Read once and handed down, so all countdowns on the page refer to the same moment.
    const float now = pl::Time::time();
    gate(lines, "interstitial", m->InterstitialTimer, now);
    if (m->IsForFamily)
        lines.add("Next app-open: never (for family)");
    else
        gate(lines, "app-open", m->AppOpenTimer, now);
    if (const RemoteShowAds* s = RemoteShowAds::instance.get())
        lines.add("ShowAds %s, ShowAppOpen_AfterAd %s", onOff(s->ShowAds), onOff(s->ShowAppOpen_AfterAd));
    else
        lines.add("No remote ad switches: full-screen ads refused");
    const AdNetworkAppLovin* max = m->Applovin.get();
    network(lines, "AppLovin MAX", max, now);
    if (max) lines.add("  AppOpen shown on load: %s", onOff(max->ShowAppOpenOnLoad));
    network(lines, "AdMob", m->Admob.get(), now);
}
