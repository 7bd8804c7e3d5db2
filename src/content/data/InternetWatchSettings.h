/*
 * Describes the connectivity watch as three groups under one root: how the watch behaves, the
 * popup's component values and the popup's wording. A visitor passed to
 * InternetWatchSettings::fields() gets each group under its own key and can descend into it the
 * same way.
 */
#pragma once
// The connectivity watch's values (assets/scenes/internet.json): the watch's mode and resource, and the
// no-internet popup's component values and texts.
#include <string>

#include "monetization/services/NoInternetPanelSettings.h"
#include "monetization/services/PopupStatus.h"

namespace content {

struct InternetPanelManagerSettings {
    PopupStatus Visibility = PopupStatus::OnSceneChange;
    std::string resourcePath = "Prefabs/InternetPanel";

    template <class V>
    void fields(V& v) {
        // The file gives the mode as text, matched through kPopupStatusNames, and not as a number.
        v("Visibility", Visibility, kPopupStatusNames);
        v("resourcePath", resourcePath);
    }
};

// Wording is kept apart from behaviour, so texts can change without touching the other groups.
struct InternetPopupTexts {
    std::string title = "No Internet";
    std::string message = "Please check your internet connection and try again.";
    std::string retry = "Retry";

    template <class V>
    void fields(V& v) {
        v("title", title);
        v("message", message);
        v("retry", retry);
    }
};

struct InternetWatchSettings {
    InternetPanelManagerSettings InternetPanelManager;
    NoInternetPanelSettings NoInternetPanel;
    InternetPopupTexts texts;

    template <class V>
    void fields(V& v) {
        v("InternetPanelManager", InternetPanelManager);
        v("NoInternetPanel", NoInternetPanel);
        v("texts", texts);
    }
};

}  // namespace content
