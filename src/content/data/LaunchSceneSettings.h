/*
 * Holds the launch scene's values as plain structs whose initialisers are the defaults. Each
 * struct lists its JSON keys in a fields() template, and a visitor passed to it gets every key
 * together with a reference to the member, so a new setting needs both a member and a line there.
 * LaunchSceneSettings is the root and hands over the other three as nested objects under their own
 * keys.
 */
#pragma once
// The values set on the launch scene's components and its policy panel, read strictly from
// assets/scenes/launch.json.
#include <string>

#include "platform/json/SettingsFields.h"

namespace content {

struct SplashManagerSettings {
    std::string resourcePath = "Prefabs/PolicyPanel (Landscape)";
    bool ShowAppopenOnLoad = true;

    template <class V>
    void fields(V& v) {
        v("resourcePath", resourcePath);
        v("ShowAppopenOnLoad", ShowAppopenOnLoad);
    }
};

struct SplashLoadingDummySettings {
    float LoadingDuration = 7;  ///< seconds of game time
    int SceneToLoadIndex = 0;

    template <class V>
    void fields(V& v) {
        // The limits travel with the member: the default 7 lies inside 0.1 to 600, a duration of 0
        // does not.
        v("LoadingDuration", LoadingDuration, pl::Settings::Range{0.1, 600});
        v("SceneToLoadIndex", SceneToLoadIndex, pl::Settings::Range{0, 99});
    }
};

/// The texts of the policy panel template.
struct PolicyPanelSettings {
    std::string title = "Privacy Policy";
    std::string text;
    std::string acceptLabel = "Accept";
    std::string policyLabel = "Privacy Policy";

    template <class V>
    void fields(V& v) {
        v("title", title);
        v("text", text);
        v("acceptLabel", acceptLabel);
        v("policyLabel", policyLabel);
    }
};

struct LaunchSceneSettings {
    SplashManagerSettings SplashManager;
    SplashLoadingDummySettings SplashLoadingDummy;
    PolicyPanelSettings PolicyPanel;
    std::string title = "Punchline";
    std::string loadingText = "Loading...";

    template <class V>
    void fields(V& v) {
        v("SplashManager", SplashManager);
        v("SplashLoadingDummy", SplashLoadingDummy);
        v("PolicyPanel", PolicyPanel);
        v("title", title);
        v("loadingText", loadingText);
    }
};

}  // namespace content
