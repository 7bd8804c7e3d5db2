#pragma once
// The no-internet popup. While it exists the game stands still (time and audio, each unless the
// resource says otherwise) and the banner and MREC stay hidden; its start and end are reported. Its retry
// button removes it once the network is back, or points the player to the network settings.
#include "monetization/services/NoInternetPanelSettings.h"
#include "platform/core/Component.h"

class NoInternetPanel : public pl::Component {
public:
    explicit NoInternetPanel(const NoInternetPanelSettings& settings = {});

    void Start() override;
    void OnDestroy() override;

    /// The retry button: removes the popup when online, otherwise ShowToast.
    void Panel_RetryBtn();
    /// Freezes (true) or resumes (false) game time and audio, as the settings allow.
    void PauseBackground(bool value);
    /// Retry without network: a toast on an English device, the Wi-Fi picker elsewhere (the toast when
    /// the picker cannot open).
    void ShowToast();
    /// Opens the system's Wi-Fi network picker; false when it could not (the reason is logged).
    bool OpenWifiSettings();

    static constexpr const char* kNoInternetMessage = "No Internet Connection!";

private:
    bool PauseTimeScale;
    bool MuteAudioListner;
};
