// Memory over a long headless autoplay run: the resident set's growth from level kFrom to level kTo,
// against the resident set at kFrom. Flat memory gives 0.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/Process.h"
#include "support/Ratio.h"

namespace {

// The first 2000 levels serve as warm-up, so caches and pools that fill early do not count as
// growth.
constexpr int kFrom = 2000, kTo = 6000;

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "punchline-soak";
    std::filesystem::remove_all(data);
    int out[2];
    if (pipe(out) != 0) return 1;
    const pid_t game = bench::spawn({PUNCHLINE_PATH, "--headless", "--autoplay", "--levels", std::to_string(kTo),
                                     "--fixed-dt", "0.02", "--seed", "1", "--data-dir", data.string()},
                                    out[1]);
    // The parent's copy of the write end must go, or fgets would never see the end of the output
    // after the game exits.
    close(out[1]);
    std::FILE* lines = fdopen(out[0], "r");
    long atFrom = 0, atTo = 0;
    char line[256];
    while (lines && std::fgets(line, sizeof line, lines)) {
        int level = 0;
        if (std::sscanf(line, "won level %d", &level) != 1) continue;
        if (level == kFrom) atFrom = bench::residentKb(game);
        if (level == kTo) atTo = bench::residentKb(game);
    }
    if (lines) std::fclose(lines);
    const bool ran = bench::succeeded(game);
    std::filesystem::remove_all(data);
    if (!ran || atFrom == 0 || atTo == 0) {
        std::fprintf(stderr, "soak_rss: the autoplay run did not reach level %d\n", kTo);
        return 1;
    }
    // Growth from 100000 to 100900 kB gives 0.009 and passes; 101100 kB gives 0.011 and fails. A
    // shrinking set gives a negative ratio and passes.
    return bench::reportRatio("soak_rss", static_cast<double>(atTo - atFrom), static_cast<double>(atFrom), 0.01) ? 0
                                                                                                                 : 1;
}
