#pragma once
// The pacing gates as time spans for the scenario report. The services log has no line for a gate's timer,
// so each span is derived from the shows that push it: from the show call for the gate's gap of game
// clock, lengthened by the time the ad covered the app (game time stands still while it does).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/TimeSpan.h"

namespace content {

/// What the log does not say about the gates: the game scene's values.
struct PacingFacts {
    double appOpenDelay = 5;        // seconds of game clock (the ads manager's NextAppOpenDelay)
    bool appOpenAfterAd = false;    // ShowAppOpen_AfterAd: full-screen shows leave the app-open gate alone
    double interstitialDelay = 10;  // NextInterstitialDelay until a remote settings report says another
};

/// The game scene's values under `assetDir` (scenes/game.json); the defaults when it cannot be read.
PacingFacts gamePacingFacts(const std::filesystem::path& assetDir);

/// The gates' closed spans on the lanes "Interstitial gate" and "App-open gate".
std::vector<TimeSpan> pacingSpans(const std::vector<pl::Json::Value>& log, const PacingFacts& facts);

}  // namespace content
