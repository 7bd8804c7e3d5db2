#pragma once
// The no-internet popup's resource and the watch that shows it.
#include "content/data/InternetWatchSettings.h"

namespace pl {
class GameObject;
}
class InternetPanelManager;

namespace content {

/// The watch on an object of its own under the given parent: the ads manager's object carries it and its
/// start-up initialises it.
constexpr const char* kInternetWatchResource = "Monetization/InternetWatch";

/// Registers the popup's resource at settings.InternetPanelManager.resourcePath: a canvas over
/// everything with a NoInternetPanel, a dimmed backdrop that takes every press, the message and a retry
/// button bound to Panel_RetryBtn; and the watch's resource.
void registerInternetPanel(const InternetWatchSettings& settings);

/// Adds the watch to `holder` with the scene's values.
InternetPanelManager& addInternetPanelManager(pl::GameObject& holder, const InternetPanelManagerSettings& settings);

}  // namespace content
