#pragma once
// Inside the AdMob stand-in: its simulated network and how its ad events are delivered.
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/SimulatedAdNetwork.h"
#include "platform/services/AdMob.h"
#include "platform/services/AdRevenueData.h"

namespace pl::admob {

SimulatedAdNetwork& network();
/// Runs an ad event on the SDK thread, or hands it to the main thread when the app asked for that.
void deliver(ServiceWorker::Job event);
/// The extras of a request as a log field.
Json::Value extrasOf(const AdMobRequest& request);
AdMobError errorOf(AdLoadOutcome outcome);
/// What an impression of `revenueUsd` pays, logged as the paid event of `kind` and `unit`.
AdValue paidValue(AdKind kind, const std::string& unit, double revenueUsd);

}  // namespace pl::admob
