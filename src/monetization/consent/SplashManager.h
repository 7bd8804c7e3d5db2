#pragma once
// The launch scene's start: on the first launch the privacy-policy panel waits for Accept; once the
// policy is accepted (now or in an earlier launch) the advertising starts and the callback runs.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SplashCallback;

class SplashManager : public pl::Component {
public:
    static constexpr const char* kDebuggerName = "MonetizationDebugger";

    pl::Ref<SplashCallback> Callback;                              ///< (scene) the loading bar
    std::string resourcePath = "Prefabs/PolicyPanel (Landscape)";  ///< (scene) the panel template
    bool ShowAppopenOnLoad = true;                                 ///< (scene) the ads manager's app-open switch
    pl::Ref<pl::GameObject> PolicyPanel;                           ///< the panel while it exists

    void Start() override;
    /// The advertising first, then the stored acceptance, then the panel goes.
    void Accept();
    void VisitWebsite();
    void OnPolicyAccepted();
};
