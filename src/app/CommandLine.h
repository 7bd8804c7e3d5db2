#pragma once
// The punchline command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DeviceProfile.h"

namespace content {
class ScriptPlayer;
}

namespace app {

/// A button pressed by its object's name just before the frame numbered `frame` runs (later when an ad
/// covers the app then).
struct Press {
    std::string name;
    int frame = 0;
};

/// Pixels of the window, or of the screen a headless run lays out for.
struct WindowSize {
    int width = 540;
    int height = 960;
};

struct Options {
    bool headless = false;
    std::optional<int> frames;  // stop after this many frames
    float fixedDt = 0;          // seconds per frame; 0 = real clock
    std::optional<unsigned long long> seed;
    std::filesystem::path dataDir;  // empty: the XDG default
    std::filesystem::path profile;  // device profile; empty: assets/profiles/default.json
    /// A profile read already (a scenario's), used instead of `profile`.
    std::optional<pl::DeviceProfile> device;
    bool dev = false;
    bool autoplay = false;
    int levels = 0;
    std::filesystem::path screenshot;
    bool reset = false;
    bool printPrefs = false;
    bool validateLevels = false;
    std::string scene;               // a named scene instead of the game ("demo", "characters", "empty")
    int bannerPosition = 1;          // AdMob position code of the banner in --scene adpreview (bottom)
    std::vector<Press> presses;      // --press NAME@FRAME, in frame order
    WindowSize window;               // --window WxH
    std::filesystem::path scenario;  // play this scenario file and check it instead of a normal run
    std::filesystem::path report;    // with scenario: write its report page here
    std::filesystem::path lab;       // play this lab file instead of a normal run
    int jobs = 1;                    // with lab: worker processes
    int shard = 0, shards = 1;       // with lab: --shard K/N, K from 0
    std::vector<std::filesystem::path> labMerge;  // merge these shard folders instead of a normal run
    std::filesystem::path out;       // with lab or labMerge: the output folder
    /// The steps of a scenario's launch, played before each frame (not owned).
    content::ScriptPlayer* script = nullptr;
};

struct ParseResult {
    std::optional<Options> options;  // empty when the program should exit
    int exitCode = 0;
};

ParseResult parseCommandLine(int argc, char** argv);

/// "540x1170" as a window size; an empty text when it is one, else what was expected.
std::string parseWindowSize(const std::string& text, WindowSize& size);

/// "K/N" with 0 <= K < N; an empty text when it is one, else what was expected.
std::string parseShard(const std::string& text, int& shard, int& shards);

/// $XDG_DATA_HOME/punchline, else ~/.local/share/punchline.
std::filesystem::path defaultDataDir();

}  // namespace app
