#pragma once
// Global pause of all audio: while paused nothing is mixed and no voice advances; resuming continues
// every voice where it stopped. Voices started while paused wait too.
namespace pl {

class AudioListener {
public:
    static void setPause(bool paused);
    /// Any thread (the mixing thread reads it).
    static bool pause();
};

}  // namespace pl
