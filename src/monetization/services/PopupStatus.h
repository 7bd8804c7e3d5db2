#pragma once
// When the connectivity watch looks for the network.
#include "platform/json/SettingsFields.h"

enum class PopupStatus {
    NeverShow,     ///< the no-internet popup is never shown
    OnUpdateLoop,  ///< polled about once a second
    OnSceneChange  ///< checked each time the active scene changes
};

/// The names scene files write.
inline const pl::Settings::Names<PopupStatus> kPopupStatusNames{{{PopupStatus::NeverShow, "NeverShow"},
                                                                 {PopupStatus::OnUpdateLoop, "OnUpdateLoop"},
                                                                 {PopupStatus::OnSceneChange, "OnSceneChange"}}};
