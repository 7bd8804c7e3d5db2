#pragma once
// A shuffle bag: every index 0 .. initlength-1 is drawn once per cycle in random order, then it refills.
#include <vector>

class SequenceRandom {
public:
    /// The length every refill uses.
    int initlength = 0;
    /// The indices not yet drawn in this cycle.
    std::vector<int> Rand;

    /// Starts a cycle of 0 .. length-1.
    void InitilizeRandom(int length);
    /// The next index, drawn with the engine's global random generator; refills first when empty.
    /// With a length of 0 there is nothing to draw: returns 0.
    int getSequenceRandom();
};
