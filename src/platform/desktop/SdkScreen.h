#pragma once
// The simulated SDKs' way onto the screen from any thread: the screen is main-thread only, so each call
// is handed to the main thread, and what the screen answers comes back as a job on the SDK's thread.
#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/ServiceWorker.h"
#include "platform/desktop/SimScreen.h"

namespace pl {

/// Runs a job on the SDK's own thread.
using PostToSdk = std::function<void(ServiceWorker::Job)>;

/// Covers the app with `request`; its reward (if it has one) and its close run as jobs through `post`.
void coverApp(PostToSdk post, CoverRequest request, ServiceWorker::Job rewarded, ServiceWorker::Job closed);
/// Shows a form; `answered` runs through `post` with how it was answered.
void showDialog(PostToSdk post, DialogRequest request, std::function<void(DialogAnswer)> answered);
/// Places the banner view `key`, shown or not, or takes it away (`request` null).
void placeBanner(std::string key, std::optional<BannerRequest> request, bool shown);

}  // namespace pl
