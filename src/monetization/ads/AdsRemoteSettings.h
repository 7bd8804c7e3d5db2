#pragma once
// The remote advertising and game switches: one shared record behind AdsManager::RemoteSettings(),
// stored as JSON under "RemoteValues" and replaced from the remote "AdsSettings" value.
// JSON form: the nine keys below in this order, compact; a text read in keeps the defaults for missing
// keys and ignores unknown ones.

struct AdsRemoteSettings {
    bool ShowInternetPopup = true;    ///< the no-internet popup appears when connectivity is lost
    int NextInterstitialDelay = 10;   ///< seconds after a full-screen ad before the next interstitial
    bool ShowAdMob = false;           ///< AdMob is started and serves interstitials
    int FirstAdLvlsSkip = 5;          ///< the level-complete interstitial only above this level number
    bool ShowCollapsable = false;     ///< banners come from AdMob as collapsible banners (also starts AdMob)
    bool MultiHit = false;            ///< body parts knock on between characters
    bool ShowLevelComplete = false;   ///< the win panel and confetti are shown on level completion
    bool ShowAppleCharacter = false;  ///< characters use their alternative head
    int HeelIndex1 = 0;               ///< index of the punching object switched on

    template <class V>
    void fields(V& v) {
        v("ShowInternetPopup", ShowInternetPopup);
        v("NextInterstitialDelay", NextInterstitialDelay);
        v("ShowAdMob", ShowAdMob);
        v("FirstAdLvlsSkip", FirstAdLvlsSkip);
        v("ShowCollapsable", ShowCollapsable);
        v("MultiHit", MultiHit);
        v("ShowLevelComplete", ShowLevelComplete);
        v("ShowAppleCharacter", ShowAppleCharacter);
        v("HeelIndex1", HeelIndex1);
    }
};
