/*
 * Loads and shows simulated AdMob interstitial and rewarded ads. An ad object exists only after a
 * fill: load hands its callback either the ad or an error. show uses the ad up, then reports
 * either a failure or the impression, its revenue, a possible reward and the closing. The jobs of
 * a show hold a shared pointer to the ad, so it lives until they have run even if the caller lets
 * go of it.
 */
#include "platform/services/AdMobFullScreenAd.h"

#include "platform/desktop/AdMobNetwork.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
AdKind fullScreenKindOf(AdMobFullScreenAd::Kind kind) {
    return kind == AdMobFullScreenAd::Kind::Rewarded ? AdKind::Rewarded : AdKind::Interstitial;
}
// A plain function, so that coverApp can be given the network's queue as an argument.
void postAdMob(ServiceWorker::Job job) { admob::network().post(std::move(job)); }

void logFullScreenEvent(const char* name, AdKind kind, const std::string& unit, const std::optional<AdMobError>& error) {
    auto e = admob::network().record("event", name);
    e["format"] = nameOf(kind);
    e["unit"] = unit;
    if (error) {
        e["code"] = error->code;
        e["message"] = error->message;
    }
    AnalyticsLog::append(e);
}
}  // namespace

AdMobFullScreenAd::AdMobFullScreenAd(Kind kind, std::string unit, double revenue, std::string network)
    : kind_(kind), unit_(std::move(unit)), revenue_(revenue), network_(std::move(network)) {}

void AdMobFullScreenAd::load(Kind kind, std::string unit, AdMobRequest request, Loaded done) {
    auto r = admob::network().record("call", kind == Kind::Rewarded ? "loadRewarded" : "loadInterstitial");
    r["unit"] = unit;
    r["extras"] = admob::extrasOf(request);
    AnalyticsLog::append(r);
    admob::network().load(fullScreenKindOf(kind),
                          [kind, unit, done = std::move(done)](AdLoadOutcome outcome, const AdFormatScript& s) {
                              std::shared_ptr<AdMobFullScreenAd> ad;
                              std::optional<AdMobError> error;
                              if (outcome == AdLoadOutcome::Fill)
                                  ad = std::make_shared<AdMobFullScreenAd>(kind, unit, s.revenue, s.network);
                              else
                                  error = admob::errorOf(outcome);
                              admob::deliver([kind, unit, ad, error, done] {
                                  logFullScreenEvent(ad ? "loaded" : "loadFailed", fullScreenKindOf(kind), unit, error);
                                  // Exactly one of ad and error is set. done is called without a
                                  // check, so callers must pass a real callback.
                                  done(ad, error);
                              });
                          });
}

bool AdMobFullScreenAd::canShowAd() const {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
}

void AdMobFullScreenAd::show(std::function<void(AdMobReward)> earned) {
    admob::network().log("call", "show", fullScreenKindOf(kind_), unit_);
    {
        std::lock_guard lock(mutex_);
        // Checked and set under one lock, so of two show calls only the first goes on. The other
        // is logged and raises no event.
        if (shown_ || destroyed_) return;
        shown_ = true;
    }
    const AdKind kind = fullScreenKindOf(kind_);
    auto self = shared_from_this();
    // shown_ is already set, so an ad that fails to show is used up too: canShowAd() stays false
    // and a new ad must be loaded.
    if (admob::network().showFails(kind)) {
        postAdMob([self, kind] {
            admob::deliver([self, kind] {
                const AdMobError error{0, "Internal error: the ad could not be shown."};
                logFullScreenEvent("fullScreenFailed", kind, self->unit_, error);
                self->onFullScreenFailed.emit(error);
            });
        });
        return;
    }
    AdFormatScript s = admob::network().script(kind);
    s.network = network_;
    // The impression and its revenue share one job, so the paid event always follows the
    // impression.
    postAdMob([self, kind] {
        admob::deliver([self, kind] {
            admob::network().log("event", "impressionRecorded", kind, self->unit_);
            self->onImpressionRecorded.emit();
            self->onPaid.emit(admob::paidValue(kind, self->unit_, self->revenue_));
        });
    });
    ServiceWorker::Job rewarded;
    // Without an earned callback the job stays empty, and no userEarnedReward event is logged
    // either.
    if (kind_ == Kind::Rewarded && earned)
        rewarded = [self, kind, earned] {
            admob::deliver([self, kind, earned] {
                admob::network().log("event", "userEarnedReward", kind, self->unit_);
                earned(AdMobReward{});
            });
        };
    coverApp(postAdMob, admob::network().coverFor(kind, unit_, s), std::move(rewarded), [self, kind] {
        admob::deliver([self, kind] {
            admob::network().log("event", "fullScreenClosed", kind, self->unit_);
            self->onFullScreenClosed.emit();
        });
    });
}

void AdMobFullScreenAd::destroy() {
    admob::network().log("call", "destroy", fullScreenKindOf(kind_), unit_);
    std::lock_guard lock(mutex_);
    // Only blocks a later show. An ad already on screen still reports its closing.
    destroyed_ = true;
}

}  // namespace pl
