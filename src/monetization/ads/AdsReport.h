#pragma once
// The developer overlay's ads page: the pacing gates, the remote switches, and each network's formats
// (loaded, showing, retry). Main thread.
#include "platform/render/OverlayLines.h"

class AdsReport {
public:
    AdsReport() = delete;

    /// One line per gate and switch, then a heading per network and one line per format it serves.
    static void Describe(pl::OverlayLines& lines);
};
