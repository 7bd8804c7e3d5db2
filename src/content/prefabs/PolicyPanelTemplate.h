#pragma once
// The privacy-policy panel template: its own canvas over everything, a title, a short text, Accept and
// Privacy Policy buttons, and its own event system kept single by an EventSystemEnabler.
#include "content/data/LaunchSceneSettings.h"

namespace content {

constexpr const char* kPolicyPanelName = "PolicyPanel";

/// Registers the template under `resourcePath`.
void registerPolicyPanel(const std::string& resourcePath, const PolicyPanelSettings& settings);

}  // namespace content
