#pragma once
// The developer overlay's remote configuration page: the Firebase start-up and fetch, the advertising
// settings record in force with its source, and each key the game has read with its value and source.
// Main thread.
#include "platform/render/OverlayLines.h"

class RemoteReport {
public:
    RemoteReport() = delete;

    /// The start-up and fetch lines, the record's fields, then one line per key served.
    static void Describe(pl::OverlayLines& lines);
};
