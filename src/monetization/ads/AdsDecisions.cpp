/*
 * Turns each answer of the ads manager and each push of a pacing gate into one JSON line on the
 * services timeline. Shown and Refused both build their line with decision() and send it through
 * append(), which adds the placement for interstitials; GatePushed builds a "gate" line and
 * appends it directly. No state is kept here, but the placement is read from AnalyticsManager as
 * the line is written, so a caller has to set it before asking for the ad.
 */
#include "monetization/ads/AdsDecisions.h"

#include <cmath>

#include "monetization/services/AnalyticsManager.h"
#include "platform/json/Json.h"
#include "platform/services/ServiceTimeline.h"

namespace {
constexpr const char* kService = "ads";

const char* nameOf(AdsRequest request) { return request == AdsRequest::Interstitial ? "interstitial" : "appOpen"; }
const char* nameOf(AdsGate gate) { return gate == AdsGate::Interstitial ? "interstitial" : "appOpen"; }

const char* nameOf(AdsRefusal reason) {
    switch (reason) {
        case AdsRefusal::AdsOff: return "adsOff";
        case AdsRefusal::ForFamily: return "forFamily";
        case AdsRefusal::ConsentPending: return "consentPending";
        case AdsRefusal::GateClosed: return "gateClosed";
        case AdsRefusal::CoverUp: return "coverUp";
        case AdsRefusal::NotLoaded: return "notLoaded";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "unknown";
}

// Game-clock floats, written to the millisecond so the log reads the same on every run.
double seconds(double value) { return std::round(value * 1000.0) / 1000.0; }

pl::Json::Value decision(AdsRequest request, const char* outcome) {
    pl::Json::Value line = pl::ServiceTimeline::record(kService, "decision", nameOf(request));
    line["outcome"] = outcome;
    return line;
}

void append(pl::Json::Value line, AdsRequest request) {
    // App-open lines go without it, because the shared name belongs to the latest interstitial or
    // rewarded request.
    if (request == AdsRequest::Interstitial) line["placement"] = AnalyticsManager::PlacementName;
    pl::ServiceTimeline::append(line);
}
}  // namespace

void AdsDecisions::Shown(AdsRequest request) { append(decision(request, "shown"), request); }

void AdsDecisions::Refused(AdsRequest request, AdsRefusal reason, double gateSeconds) {
    pl::Json::Value line = decision(request, "refused");
    line["reason"] = nameOf(reason);
    // Left out for other reasons, where the default 0 would read as an open gate.
    if (reason == AdsRefusal::GateClosed) line["gateSeconds"] = seconds(gateSeconds);
    append(std::move(line), request);
}

void AdsDecisions::GatePushed(AdsGate gate, double closedFor, std::string_view by) {
    pl::Json::Value line = pl::ServiceTimeline::record(kService, "gate", nameOf(gate));
    line["closedFor"] = seconds(closedFor);
    line["by"] = std::string(by);
    pl::ServiceTimeline::append(line);
}
