/*
 * Turns argv into Options in two passes. CLI11 first matches the options, checks --jobs, --shard,
 * --window and which options need or exclude each other, and leaves most values as text in locals.
 * parseCommandLine then reads the numbers through readNumber's strict range check, copies the
 * paths, and splits and sorts the presses. The result holds either Options with exit code 0, or no
 * Options and the code to leave with. The window and shard parsers serve both passes: as a check
 * during the parse, and to fill Options after it.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/store/JsonValue.h"

namespace app {

// A variable set to an empty text counts as unset. With neither variable the folder is relative to
// the current directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "punchline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "punchline";
    return std::filesystem::path(".punchline");
}

namespace {

// A fixed step below a tenth of a millisecond makes a run of game seconds take days; above a second the
// physics no longer holds.
constexpr float kLeastFixedDt = 0.0001f, kMostFixedDt = 1;
constexpr int kMostFrames = 1'000'000'000;
constexpr int kMostLevels = 1'000'000;

/// "NAME@FRAME" with a non-empty name and a frame of at least 1.
std::optional<Press> parsePress(const std::string& text) {
    // The last @ splits, so a name may hold one itself: "a@b@12" is the name "a@b" at frame 12.
    const size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size()) return std::nullopt;
    const std::string digits = text.substr(at + 1);
    // Nine digits fit an int, so std::stoi below cannot throw. The digit test also refuses signs
    // and spaces, which stoi would accept.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int frame = std::stoi(digits);
    if (frame < 1) return std::nullopt;
    return Press{text.substr(0, at), frame};
}

// Every number of the command line is read here: the whole text, within a range that a run finishes in.
template <class T>
bool readNumber(const std::string& text, T least, T most, T& out) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so comparing `end` refuses "12x". The
    // range is written as a negated "inside" test because NaN fails both comparisons and is
    // refused that way too. `out` keeps its old value on failure.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) return false;
    out = value;
    return true;
}

template <class T>
std::string expectedNumber(const char* option, const char* what, T least, T most, const std::string& text) {
    // A stream prints the least step as 0.0001, where std::to_string would give 0.000100.
    std::ostringstream line;
    line << option << ": expected " << what << " from " << least << " to " << most << ", not "
         << pl::Json::quoted(text);
    return line.str();
}

// Bound to CLI11 as text, so that readNumber and not the library decides what a number is. CLI11
// keeps a reference to `text`: the object must stay in place until the parse is done.
struct NumberOption {
    explicit NumberOption(const char* optionName) : name(optionName) {}
    const char* name;
    std::string text;
    CLI::Option* option = nullptr;
};

/// Reads a given option's text into `out`; the message when it is not a number in range, else empty.
template <class T>
std::string readOption(const NumberOption& o, const char* what, T least, T most, T& out) {
    // An option that was not given is no error, and `out` keeps its default.
    if (!o.option || o.option->count() == 0 || readNumber(o.text, least, most, out)) return {};
    return expectedNumber(o.name, what, least, most, o.text);
}

}  // namespace

std::string parseWindowSize(const std::string& text, WindowSize& size) {
    constexpr int kLeast = 128, kMost = 8192;  // room for the UI; within what GL and screenshots take
    // A minus sign is read but fails the range; a plus sign or a space is not read at all.
    const auto readSide = [](const char* from, const char* to, int& side) {
        const auto [end, error] = std::from_chars(from, to, side);
        return error == std::errc() && end == to && side >= kLeast && side <= kMost;
    };
    // The first x splits: in "540x960x2" the second side stops at its own x and is refused. The
    // npos test must come first below, since `x` is added to a pointer.
    const size_t x = text.find('x');
    WindowSize read;
    if (x == std::string::npos || !readSide(text.data(), text.data() + x, read.width) ||
        !readSide(text.data() + x + 1, text.data() + text.size(), read.height))
        return "expected WIDTHxHEIGHT in pixels, each " + std::to_string(kLeast) + " to " + std::to_string(kMost) +
               " (e.g. 540x1170), not " + pl::Json::quoted(text);
    // Written once both sides hold, so a refused text leaves the caller's size untouched.
    size = read;
    return {};
}

std::string parseShard(const std::string& text, int& shard, int& shards) {
    const size_t slash = text.find('/');
    // These start values fail the range test on purpose. For an empty side, or a number too big
    // for an int, from_chars leaves the variable alone while its pointer still reaches the
    // expected end, so "/5" and "3/" pass `read` and are refused by k = -1 and n = 0.
    int k = -1, n = 0;
    const char* end = text.data() + text.size();
    const bool read = slash != std::string::npos &&
                      std::from_chars(text.data(), text.data() + slash, k).ptr == text.data() + slash &&
                      std::from_chars(text.data() + slash + 1, end, n).ptr == end;
    // "7/8" is the last slice of eight; "8/8" is refused because K counts from 0.
    if (!read || n < 1 || n > 100000 || k < 0 || k >= n)
        return "expected K/N with N from 1 to 100000 and K from 0 to N-1 (an array index), not " + pl::Json::quoted(text);
    shard = k;
    shards = n;
    return {};
}

// The locals bound to options here are written by cli.parse, so their values mean something only
// after it. A bad value prints its message to stderr and gives exit code 2.
ParseResult parseCommandLine(int argc, char** argv) {
    Options o;
    CLI::App cli{"Punchline: knock the ragdolls down with a stretching punch."};
    cli.add_flag("--headless", o.headless, "Run without a window; input only from code");
    NumberOption frames{"--frames"}, fixedDt{"--fixed-dt"}, seed{"--seed"}, levels{"--levels"},
        bannerPosition{"--banner-position"};
    frames.option = cli.add_option(frames.name, frames.text, "Stop after N frames");
    fixedDt.option = cli.add_option(fixedDt.name, fixedDt.text, "Seconds per frame on a fixed-step clock");
    seed.option = cli.add_option(seed.name, seed.text, "Seed of the random generator (default: the clock)");
    std::string dataDir, profile, screenshot;
    cli.add_option("--data-dir", dataDir, "Folder of stored preferences and analytics");
    cli.add_option("--profile", profile, "Device profile (JSON) scripting the simulated services");
    cli.add_flag("--dev", o.dev, "Development environment: logs on, development values applied");
    cli.add_flag("--autoplay", o.autoplay, "A bot aims and punches until --levels levels are won");
    levels.option = cli.add_option(levels.name, levels.text, "Levels for --autoplay to win");
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    cli.add_flag("--reset", o.reset, "Forget all stored progress and settings before starting");
    cli.add_flag("--prefs", o.printPrefs, "Print every stored preference and exit");
    cli.add_flag("--validate-levels", o.validateLevels, "Play every level template and report each");
    cli.add_option("--scene", o.scene, "Start a named scene instead of the game");
    bannerPosition.option = cli.add_option(bannerPosition.name, bannerPosition.text,
                                           "AdMob position code (0 top ... 6 centre) of the adpreview banner");
    std::vector<std::string> presses;
    cli.add_option("--press", presses, "Press the button NAME just before frame FRAME (NAME@FRAME; repeatable)");
    std::string scenario, report;
    auto* scenarioOpt =
        cli.add_option("--scenario", scenario, "Play a scenario (JSON) headless and check its expectations");
    cli.add_option("--report", report, "With --scenario: write the run's timeline page (HTML) to this file")
        ->needs(scenarioOpt);
    std::string lab, shard, out;
    std::vector<std::string> labMerge;
    auto* labOpt = cli.add_option("--lab", lab, "Play a lab (JSON): simulated sessions under remote configurations");
    auto* mergeOpt = cli.add_option("--lab-merge", labMerge, "Merge the output folders of a lab's shards (--out DIR)");
    cli.add_option("--jobs", o.jobs, "With --lab: worker processes")->check(CLI::Range(1, 1024))->needs(labOpt);
    cli.add_option("--shard", shard, "With --lab: play slice K of N (K from 0, as array indices count)")
        ->needs(labOpt)
        ->check(CLI::Validator(
            [](std::string& text) {
                // A check alone: the numbers are dropped and the text is read again after the
                // parse. CLI11 takes a non-empty message as a refusal.
                int k = 0, n = 1;
                return parseShard(text, k, n);
            },
            "K/N"));
    auto* outOpt = cli.add_option("--out", out, "With --lab or --lab-merge: the output folder");
    mergeOpt->needs(outOpt)->excludes(labOpt);
    std::string window;
    cli.add_option("--window", window, "Window size in pixels (default 540x960); headless runs lay out for it")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& text) {
                WindowSize unused;
                return parseWindowSize(text, unused);
            },
            ""));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives as a ParseError too. exit prints the help or the error and returns 0 for
        // help; the library's other codes all become 2.
        const int code = cli.exit(e);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    // Frames and seed go through plain locals because Options holds them as optionals, which must
    // stay empty when the option is absent.
    int frameCount = 0;
    unsigned long long seedValue = 0;
    // All five reads run while the list is built, before the loop starts; the first message in
    // list order is the one printed.
    for (const std::string& error :
         {readOption(frames, "a whole number of frames", 0, kMostFrames, frameCount),
          readOption(fixedDt, "seconds per frame", kLeastFixedDt, kMostFixedDt, o.fixedDt),
          readOption(seed, "a whole number", 0ull, std::numeric_limits<unsigned long long>::max(), seedValue),
          readOption(levels, "a whole number of levels", 1, kMostLevels, o.levels),
          readOption(bannerPosition, "an AdMob position code", 0, 6, o.bannerPosition)}) {
        if (!error.empty()) {
            std::cerr << error << '\n';
            return {std::nullopt, 2};
        }
    }
    // Asks whether the option was given, not whether it is nonzero: --frames 0 sets a limit of 0,
    // no --frames sets none.
    if (frames.option->count()) o.frames = frameCount;
    if (seed.option->count()) o.seed = seedValue;
    o.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    o.profile = profile;
    o.screenshot = screenshot;
    o.scenario = scenario;
    o.report = report;
    o.lab = lab;
    // The validator has accepted this text already, so the returned message is not looked at.
    // Without --shard the defaults stand: slice 0 of 1, the whole lab.
    if (!shard.empty()) parseShard(shard, o.shard, o.shards);
    for (const std::string& dir : labMerge) o.labMerge.emplace_back(dir);
    o.out = out;
    for (const std::string& text : presses) {
        const std::optional<Press> press = parsePress(text);
        if (!press) {
            std::cerr << "--press: " << pl::Json::quoted(text) << ": expected NAME@FRAME with a frame of 1 or more\n";
            return {std::nullopt, 2};
        }
        o.presses.push_back(*press);
    }
    // Stable, so presses on one frame keep their command line order: B@5, A@3, C@5 becomes A, B,
    // C.
    std::stable_sort(o.presses.begin(), o.presses.end(),
                     [](const Press& a, const Press& b) { return a.frame < b.frame; });
    if (!window.empty()) parseWindowSize(window, o.window);
    return {o, 0};
}

}  // namespace app
