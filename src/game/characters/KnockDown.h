#pragma once
// What every deadly contact does to the character it reaches: knock it down if it still stands, and
// turn the level's last death into its completion on the next frame.
class RagdollHandler;

void KnockDownAndReport(RagdollHandler& victim);
