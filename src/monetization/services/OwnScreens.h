#pragma once
// The game's own dialogs and covers (the consent and privacy-options forms, the review card, the Wi-Fi
// picker) take the focus as another app's screen would. The focus coming back from one of them is not
// a return to the app: whoever opens one says so first, and the focus handler asks. Main thread.
class OwnScreens {
public:
    OwnScreens() = delete;

    /// Just before the game opens one of its own screens: the next focus loss is that screen's.
    static void Opening();
    /// The screen did not open after all (its service answered with an error first).
    static void NotOpened();
    /// Fed every focus change; true when it belongs to one of the game's own screens.
    static bool OnFocus(bool focus);
};
