#pragma once
// What one ad format of a network is doing now, as the developer overlay shows it. Main thread.

/// A network's automatic reload after a failed load.
enum class AdRetry {
    None,     ///< the network does not retry this format: the next ask loads
    Armed,    ///< the next failure is retried once
    Pending,  ///< a retry is waiting for its time
    Spent     ///< the one retry has run; a ready ad arms it again
};

struct AdFormatState {
    bool served = false;   ///< the network serves this format
    bool loaded = false;   ///< an ad is loaded and can show
    bool showing = false;  ///< the ad is on screen
    AdRetry retry = AdRetry::None;
    float retryAt = 0;  ///< game clock, seconds, of a pending retry
};
