#pragma once
// Global pause of all audio: while paused nothing is mixed and no voice advances; resuming continues
// every voice where it stopped. Voices started while paused wait too.
namespace pl {

class AudioListener {
public:
    static void setPause(bool paused);
    /// Any thread (the mixing thread reads it).
    static bool pause();
    /// The system's own hold while another screen covers the app; kept apart from the game's pause so
    /// that neither ends the other.
    static void setHeld(bool held);
    /// Paused or held: nothing is mixed. Any thread.
    static bool silent();
};

}  // namespace pl
