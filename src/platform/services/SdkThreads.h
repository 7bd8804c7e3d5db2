#pragma once
// The SDKs' own threads, as a return to the start state (pl::Reset) needs them: stopped first, so no
// callback hands work over while class-wide state is being cleared.
namespace pl {

class SdkThreads {
public:
    /// Stops every SDK thread that delivers callbacks; a running callback finishes first.
    static void stopAll();
};

}  // namespace pl
