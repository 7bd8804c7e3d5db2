#pragma once
// A stretch of a run the report draws as a band on a lane: a gate closed, a consent request waiting, the
// source remote values are read from.
#include <cstddef>
#include <string>

namespace content {

/// How a span is drawn: a wait (hatched), a wait that ran into its timeout, a state that held.
enum class SpanTone { Wait, Fault, State };

struct TimeSpan {
    std::string lane;         // the title of the lane it is drawn on
    double from = 0, to = 0;  // service-clock seconds
    size_t line = 0;          // the log line that began it (0-based)
    std::string label;        // short, on the band
    std::string detail;       // how it was derived, for hovering
    SpanTone tone = SpanTone::Wait;
};

}  // namespace content
