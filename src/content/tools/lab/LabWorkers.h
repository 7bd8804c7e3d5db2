#pragma once
// Runs a lab's units (one player under one configuration: all their sessions) in worker processes, up
// to `jobs` at once. Each unit is a child forked from this process before any engine exists, so a unit
// never sees what another left behind and the game keeps its one engine per process; its rows come
// back over a pipe. Progress goes to stderr.
#include <functional>
#include <string>
#include <vector>

namespace content {

struct LabUnit {
    int player = 0;
    int configuration = 0;
    int sessions = 1;  // for the progress line
};

/// Runs in the child: the unit's CSV rows, each ending in '\n', or a non-zero exit code.
using LabUnitRun = std::function<int(const LabUnit& unit, std::string& rows)>;

/// Every unit's rows in `rows` (in the order units finished); the error (a unit that failed), or empty.
std::string runLabUnits(const std::vector<LabUnit>& units, int jobs, const LabUnitRun& run,
                        std::vector<std::string>& rows);

}  // namespace content
