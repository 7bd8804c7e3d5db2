#pragma once
// The kinds of particle effect the game asks the particle manager for.

enum class ParticleType { HitBlood, HitDust, PunchHit };

/// "HitBlood", "HitDust" or "PunchHit"; "" for a value outside the enumeration.
const char* NameOf(ParticleType type);
