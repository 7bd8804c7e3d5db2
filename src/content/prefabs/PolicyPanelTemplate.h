#pragma once
// The privacy-policy panel template: its own canvas over everything, the game's logo above its card, a title, a short text, Accept and
// Privacy Policy buttons, and its own event system kept single by an EventSystemEnabler.
#include "content/data/LaunchSceneSettings.h"

namespace content {

constexpr const char* kPolicyPanelName = "PolicyPanel";

/// Registers the template under `resourcePath`; `gameTitle` is the name its logo shows.
void registerPolicyPanel(const std::string& resourcePath, const PolicyPanelSettings& settings,
                         const std::string& gameTitle);

}  // namespace content
