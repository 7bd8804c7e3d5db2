#pragma once
// Where a remote value in force came from.

enum class RemoteValueSource {
    Fetched,  ///< the activated remote configuration of this launch
    Stored,   ///< what an earlier read stored
    Default   ///< the caller's default
};

/// "fetched", "stored", "default".
const char* NameOf(RemoteValueSource source);
