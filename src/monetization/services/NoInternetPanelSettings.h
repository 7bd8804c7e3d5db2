#pragma once
// The popup's values set on its component in the popup's resource.

struct NoInternetPanelSettings {
    bool PauseTimeScale = true;    ///< freeze game time while the popup exists
    bool MuteAudioListner = true;  ///< pause all audio while the popup exists

    template <class V>
    void fields(V& v) {
        v("PauseTimeScale", PauseTimeScale);
        v("MuteAudioListner", MuteAudioListner);
    }
};
