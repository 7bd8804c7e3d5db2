#pragma once
// The kinds of sound the game asks the sound manager for.

enum class SoundType {
    BG,
    Hit,
    Traffic,
    Punch,
    GroundHit,
    Croud,
    FootBallHit,
    Train,
    Disco,
    GlassBreak,
    Guitar,
    CrateBreak,
    LastHit,
    ExplosionSound
};

/// "BG", "Hit", …; "" for a value outside the enumeration.
const char* NameOf(SoundType type);
