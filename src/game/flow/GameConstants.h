#pragma once
// Fixed waits for timed routines: `co_await GameConstants::_rigidDisableWait();`.
#include "platform/core/Routine.h"

class GameConstants {
public:
    GameConstants() = delete;

    /// 3 seconds of game time, a new wait at each read.
    static pl::Wait::Awaiter _rigidDisableWait() { return pl::Wait::seconds(3); }
    /// 0.1 seconds of game time, a new wait at each read.
    static pl::Wait::Awaiter _ikOffWait() { return pl::Wait::seconds(0.1); }
};
