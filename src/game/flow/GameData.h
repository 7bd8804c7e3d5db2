#pragma once
// The game's stored progress and settings. Every read goes to the store, every write reaches it at once.
// A stored value out of its range is brought into it with one log line. Main thread.

class GameData {
public:
    GameData() = delete;

    /// Levels completed since install, 0 to 10^9; the player sees "Level " + (LevelNo + 1).
    static int LevelNo();
    static void LevelNo(int value);
    /// Position in the level order list of the level being played, 0 to 10^9.
    static int VisibleLevel();
    static void VisibleLevel(int value);
    /// The VisibleLevel of the level won last, 0 to 10^9.
    static int PreviousLevel();
    static void PreviousLevel(int value);
    /// 1 sound on, 0 off (any other stored value reads 0).
    static int SoundVolume();
    static void SoundVolume(int value);
    /// 0 off, anything else on.
    static int Vibration();
    static void Vibration(int value);
};
