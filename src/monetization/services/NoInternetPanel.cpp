/*
 * Ties a pause of the game to the life of the popup: what Start holds back, OnDestroy gives back
 * in the same order, and both report an analytics event. The retry button checks the network
 * first. Online, it has the popup removed through the connectivity watch, or directly when there
 * is none; offline, it falls to the toast or the Wi-Fi picker and the popup stays.
 */
#include "monetization/services/NoInternetPanel.h"

#include <optional>
#include <string>

#include "monetization/ads/AdsManager.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/OwnScreens.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/WifiPicker.h"

namespace {

void reportPanel(const char* what) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", what});
}

}  // namespace

NoInternetPanel::NoInternetPanel(const NoInternetPanelSettings& settings)
    : PauseTimeScale(settings.PauseTimeScale), MuteAudioListner(settings.MuteAudioListner) {}

void NoInternetPanel::Start() {
    PauseBackground(true);
    if (AdsManager::Instance) AdsManager::Instance->HideAllBanners();
    reportPanel("Show");
}

void NoInternetPanel::OnDestroy() {
    PauseBackground(false);
    if (AdsManager::Instance) AdsManager::Instance->ResumeAllBanners();
    reportPanel("Hide");
}

void NoInternetPanel::Panel_RetryBtn() {
    if (!AdConstants::InternetAvailable()) {
        ShowToast();
        return;
    }
    if (AdsManager::Instance && AdsManager::Instance->InternetPanel)
        AdsManager::Instance->InternetPanel->Hide(true);
    else
        pl::destroy(&gameObject());  // a popup shown without the watch still goes once the network is back
}

void NoInternetPanel::PauseBackground(bool value) {
    // Resuming sets the scale to 1, not to the value it had before the freeze.
    if (PauseTimeScale) pl::Time::setTimeScale(value ? 0.f : 1.f);
    if (MuteAudioListner) pl::AudioListener::setPause(value);
}

void NoInternetPanel::ShowToast() {
    // The order of the operands matters: on an English device the left one is already true, so the
    // picker is never tried.
    if (pl::Application::systemLanguage() == "English" || !OpenWifiSettings()) MobileToast::Show(kNoInternetMessage, false);
}

bool NoInternetPanel::OpenWifiSettings() {
    // Announced before the picker opens, because the focus loss may follow at once. If opening
    // fails, NotOpened withdraws it; otherwise the next real departure from the app would pass for
    // the picker's.
    OwnScreens::Opening();
    const std::optional<std::string> error = pl::WifiPicker::open();
    if (error) {
        OwnScreens::NotOpened();
        MonetizationLogger::LogError("InternetPanel : " + *error);
    }
    return !error;
}
