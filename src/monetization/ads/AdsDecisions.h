#pragma once
// The ads manager's pacing on the services log: each interstitial or app-open request it answers (shown,
// or refused and why) and each push of a gate, so the log says what the gates did. The lines:
//   {"service":"ads","kind":"decision","name":"interstitial"|"appOpen","outcome":"shown"|"refused",
//    "reason":..., "gateSeconds":S (gateClosed: game-clock seconds until the gate opens), "placement":P}
//   {"service":"ads","kind":"gate","name":"interstitial"|"appOpen","closedFor":S,"by":...}
// Main thread.
#include <string_view>

enum class AdsRequest { Interstitial, AppOpen };
enum class AdsRefusal {
    AdsOff,          ///< the remote show-ads switch is off
    ForFamily,       ///< app-open ads are never shown in a build directed at children
    ConsentPending,  ///< a consent form's answer has not reached the receivers yet
    GateClosed,      ///< too soon after the last full-screen ad or app-open attempt
    CoverUp,         ///< a full-screen ad is on screen already
    NotLoaded        ///< no network has an ad ready (a load was asked for)
};
enum class AdsGate { Interstitial, AppOpen };

class AdsDecisions {
public:
    AdsDecisions() = delete;

    static void Shown(AdsRequest request);
    /// `gateSeconds`: for GateClosed, the game-clock seconds the gate stays closed.
    static void Refused(AdsRequest request, AdsRefusal reason, double gateSeconds = 0);
    /// The gate stays closed `closedFor` seconds of game clock from now (0: open again), because of `by`.
    static void GatePushed(AdsGate gate, double closedFor, std::string_view by);
};
