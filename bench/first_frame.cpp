// Start-up to the first frame: the game's scene opened in its window, one frame drawn and the process gone,
// against a bare SDL2 + GL 3.3 program opening the same window and swapping once. Whole processes, run in
// turn, medians of kRuns each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/Ratio.h"

namespace {

constexpr int kRuns = 11;

/// Wall seconds of one run, or a negative value when it fails.
double timeRun(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    if (!bench::succeeded(bench::spawn(args))) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "punchline-first-frame";
    std::filesystem::remove_all(data);
    const std::vector<std::string> game = {PUNCHLINE_PATH, "--scene", "game",       "--frames",   "1",
                                           "--seed",       "1",       "--data-dir", data.string()};
    const std::vector<std::string> bare = {BARE_WINDOW_PATH};
    // The first launch stores the player's first state; the measured ones are returning launches.
    if (timeRun(game) < 0 || timeRun(bare) < 0) {
        std::fprintf(stderr, "first_frame: the game or the bare window does not run\n");
        return 1;
    }
    std::vector<double> ours, baseline;
    for (int i = 0; i < kRuns; ++i) {
        baseline.push_back(timeRun(bare));
        ours.push_back(timeRun(game));
        if (baseline.back() < 0 || ours.back() < 0) {
            std::fprintf(stderr, "first_frame: a run failed\n");
            return 1;
        }
    }
    std::filesystem::remove_all(data);
    return bench::reportRatio("first_frame", median(ours), median(baseline), 1.5) ? 0 : 1;
}
