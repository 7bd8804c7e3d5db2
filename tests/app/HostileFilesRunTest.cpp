// What an attacker or an unlucky user puts in the game's way: links, FIFOs and folders where the data folder
// keeps a file, files it cannot write, a pipe that never delivers, levels too big to build, bad numbers.
// Each run is the built game (or the app in a child with other assets), held to one line, an exit code and
// a time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/Runner.h"
#include "support/EngineFixture.h"
#include "ChildRun.h"
#include "platform/core/Application.h"

namespace {

namespace fs = std::filesystem;
using pltest::contentOf;
using pltest::modeOf;
using namespace std::chrono_literals;

// The fixed step and seed keep the simulated play the same from run to run, so the tests can
// demand exact output. Callers that need more, such as --profile, append to the returned list.
std::vector<std::string> autoplay(const fs::path& dir, int levels = 1) {
    return {"--headless", "--autoplay", "--levels", std::to_string(levels), "--fixed-dt", "0.02", "--seed", "1",
            "--data-dir", dir.string()};
}

// A data folder beside a folder outside it, whose file a planted link points at.
struct Planted {
    // Root must stay declared first: members are initialised in declaration order, and the three
    // paths below are built from it.
    fs::path root = pltest::makeTempDir("hostile");
    fs::path data = root / "data";
    fs::path outside = root / "outside";
    fs::path secret = outside / "secret";
    // The explicit mode 0644 replaces whatever the umask gave, so expectOutsideUntouched can
    // compare against a fixed value.
    Planted() {
        fs::create_directories(data);
        fs::create_directories(outside);
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before the mode is set.
        std::ofstream(secret) << "secret";
        ::chmod(secret.c_str(), 0644);
    }
    // Removing the tree deletes planted links themselves and does not follow them.
    ~Planted() { fs::remove_all(root); }
    // Reads the target rather than the link. Text or a mode change that went through a symbolic or
    // hard link shows up in the secret itself, since a hard link is the same file under a second
    // name.
    void expectOutsideUntouched() const {
        EXPECT_EQ(contentOf(secret), "secret");
        EXPECT_EQ(modeOf(secret), 0644u);
        // Catches the dangling link case: writing through it would create outside/new, making two
        // entries where the constructor left one.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1) << "created outside";
    }
};

// Occupies the names of two temporary files before the run, then asks for two things at once:
// nothing reached the link's target, and the store was still saved under its final name.
TEST(HostileFilesRun, LinksPlantedAsTempFilesAreNeverWrittenThroughAndTheConsentAnswerIsStored) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. What they need,
        // the folder and the place to plant, comes in as arguments.
        void (*plant)(const Planted&, const fs::path& at);
    } cases[] = {
        {"a link to a file outside", [](const Planted& p, const fs::path& at) { fs::create_symlink(p.secret, at); }},
        {"a dangling link", [](const Planted& p, const fs::path& at) { fs::create_symlink(p.outside / "new", at); }},
        {"a hard link", [](const Planted& p, const fs::path& at) { fs::create_hard_link(p.secret, at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, because creating a link fails where an entry already
        // exists and the previous run left its own files behind.
        const Planted p;
        for (const char* temp : {"device-store.json.tmp", "device-advertising-id.tmp"}) c.plant(p, p.data / temp);
        const pltest::ChildResult run = pltest::runPunchline(autoplay(p.data));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // An occupied temporary name is not reported: the run has to cope with it silently as well
        // as end with 0.
        EXPECT_EQ(run.err, "");
        p.expectOutsideUntouched();
        EXPECT_NE(contentOf(p.data / "device-store.json").find("\"UMP_consentStatus\":1"), std::string::npos);
    }
}

// Here the planted entry sits at the final name, not at a temporary one, and the run must refuse
// it instead of working around it. The table pairs each kind of entry with the end of the message
// it must give.
TEST(HostileFilesRun, ALinkFifoOrFolderWhereTheDataFolderKeepsAFileIsOneLineAndExitTwoAtOnce) {
    const struct {
        const char* name;
        const char* entry;
        void (*plant)(const Planted&, const fs::path& at);
        const char* error;
    } cases[] = {
        {"the device store as a link", "device-store.json",
         [](const Planted& p, const fs::path& at) { fs::create_symlink(p.secret, at); },
         " is a symbolic link, not a regular file"},
        {"the services log as a FIFO", "analytics.jsonl",
         [](const Planted&, const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, " is not a regular file"},
        {"the services log as a folder", "analytics.jsonl",
         [](const Planted&, const fs::path& at) { fs::create_directory(at); }, " is not a regular file"},
        {"the advertising id as a dangling link", "device-advertising-id",
         [](const Planted& p, const fs::path& at) { fs::create_symlink(p.outside / "new", at); },
         " is a symbolic link, not a regular file"},
        {"the monetization log as a hard-to-see link", "monetization.log",
         [](const Planted& p, const fs::path& at) { fs::create_symlink(p.secret, at); },
         " is a symbolic link, not a regular file"},
        {"the shader cache as a link to a folder outside", "shader-cache",
         [](const Planted& p, const fs::path& at) { fs::create_directory_symlink(p.outside, at); },
         " is a symbolic link, not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Planted p;
        c.plant(p, p.data / c.entry);
        const pltest::ChildResult run = pltest::runPunchline(autoplay(p.data));
        EXPECT_EQ(run.exitCode, 2);
        // Compares the whole of stderr, so a second line, or a path other than the planted one,
        // fails the case.
        EXPECT_EQ(run.err, (p.data / c.entry).string() + c.error + "\n");
        // Opening a FIFO normally blocks until the other end is opened, and nobody opens it here,
        // so a run that tried would overrun this limit. kSlowdown stretches the second for slower
        // builds.
        EXPECT_LT(run.took, pltest::kSlowdown * 1s);
        // For the dangling link this also shows that the refused run did not create the missing
        // target.
        p.expectOutsideUntouched();
    }
}

// The counterpart of the refusals above: a link is accepted when it is the data folder's own path
// and not an entry inside the folder.
TEST(HostileFilesRun, ADataFolderReachedThroughALinkInItsPathKeepsTheProgressThere) {
    const Planted p;
    fs::create_directory_symlink(p.data, p.root / "link");
    const pltest::ChildResult run = pltest::runPunchline(autoplay(p.root / "link"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: 1 level won\n"), std::string::npos) << run.out;
    // Reads the progress back through the real path, not the link. Finding it there shows that the
    // run wrote into the linked folder and did not put a new folder in the link's place.
    const pltest::ChildResult prefs = pltest::runPunchline({"--prefs", "--data-dir", p.data.string()});
    EXPECT_NE(prefs.out.find("LevelNo\tint\t1\n"), std::string::npos) << prefs.out;
}

TEST(HostileFilesRun, AServicesLogThatCannotBeWrittenIsOneLineOnStderrAndExitThree) {
    const struct {
        const char* name;
        bool ownFile;  // the run's user owns the file (read-only), else another user does
    } cases[] = {{"read-only", true}, {"another user's", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without root the case is passed over and the read-only one still runs.
        if (!c.ownFile && geteuid() != 0) continue;  // only root can give a file to another user
        const Planted p;
        // Opening the stream is enough to create the file; it stays empty and is closed before its
        // mode changes. The two modes block the run differently: 0400 denies writing to the owner
        // itself, while 0600 denies everyone but the owner.
        std::ofstream(p.data / "analytics.jsonl").flush();
        ::chmod((p.data / "analytics.jsonl").c_str(), c.ownFile ? 0400 : 0600);
        pltest::giveToRunUser(p.data);
        // Has to come after giveToRunUser, so that root is the last owner set on this file.
        if (!c.ownFile) ::lchown((p.data / "analytics.jsonl").c_str(), 0, 0);
        // Root passes over permission bits, so a run as root would open the log in both cases and
        // show nothing.
        const pltest::ChildResult run = pltest::runPunchline(autoplay(p.data), {.asNobody = true});
        // Unlike the refusals with 2, this exit code goes with a services log that could not be
        // written.
        EXPECT_EQ(run.exitCode, app::kExitUnsaved);
        EXPECT_EQ(run.err, "services log not written: cannot open " + (p.data / "analytics.jsonl").string() +
                               ": Permission denied\n");
    }
}

// Two runs on the same FIFO. The first has no writer and must still react to a signal; the second
// gets its text from a thread and must read up to the writer's close.
TEST(HostileFilesRun, AProfileFifoNobodyWritesEndsAtTheFirstQuitSignalAndAWrittenOneIsReadToItsEnd) {
    const Planted p;
    const fs::path fifo = p.root / "profile";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> args = autoplay(p.data);
    args.insert(args.end(), {"--profile", fifo.string()});
    // The signal comes 300 ms after the start, when the run should be waiting for the profile. The
    // expected code follows the shell's convention: SIGTERM is 15, so 128 + 15 = 143.
    const pltest::ChildResult waiting = pltest::runPunchline(args, {.signal = SIGTERM, .signalAfterMs = 300});
    EXPECT_EQ(waiting.exitCode, 128 + SIGTERM) << waiting.err;
    // The wait before the signal is added to the limit, which leaves a second, times kSlowdown,
    // for stopping.
    EXPECT_LT(waiting.took, 300ms + pltest::kSlowdown * 1s);

    // Opening a FIFO for writing blocks until a reader opens it, so doing this on the test's own
    // thread would keep the game from being started. The temporary stream closes after the text,
    // which gives the reader its end of file.
    std::thread writer([&] { std::ofstream(fifo) << R"({"consent": {"region": "Other"}})"; });
    const pltest::ChildResult written = pltest::runPunchline(args);
    writer.join();
    EXPECT_EQ(written.exitCode, 0) << written.err;
}

TEST(HostileFilesRun, EveryNumberOfTheCommandLineIsCheckedInOneShortLine) {
    const Planted p;
    // The values cover a wrong sign, empty text, trailing letters, a fraction where a whole number
    // belongs, and sizes out of range. For example, 99999999999999999999 is above the largest
    // 64-bit number, about 1.8e19, and 1e400 is above the largest double, about 1.8e308.
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "-1"},         {"--seed", ""},          {"--seed", "99999999999999999999"},
        {"--fixed-dt", "nan"},    {"--fixed-dt", "1e-30"}, {"--fixed-dt", "1e400"},
        {"--fixed-dt", "0.02s"},  {"--frames", "-3"},      {"--frames", "99999999999"},
        {"--levels", "0"},        {"--levels", "1.5"},     {"--banner-position", "7"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad[0] + " " + bad[1]);
        std::vector<std::string> args = {"--headless", "--scene", "empty", "--data-dir", p.data.string()};
        // The bad pair goes after otherwise valid arguments, so it is what the run has to complain
        // about.
        args.insert(args.end(), bad.begin(), bad.end());
        const pltest::ChildResult run = pltest::runPunchline(args);
        EXPECT_EQ(run.exitCode, 2);
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" check: the line must open with the option's name.
        EXPECT_EQ(run.err.rfind(bad[0] + ": expected ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_LT(run.err.size(), 120u) << run.err;
    }
    // A valid frame count may still end the run before its goal. That is exit 1, an unfinished
    // run, and not 2, a refused command line.
    const pltest::ChildResult stopped =
        pltest::runPunchline({"--headless", "--autoplay", "--frames", "5", "--data-dir", p.data.string()});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.err, "autoplay: --frames 5 ended the run with 0 won of the 1 level asked\n");
}

// Puts a megabyte of text first where a value is expected and then where a key is, since the two
// are quoted by different messages. 1 << 20 gives the 1048576 bytes named in both.
TEST(HostileFilesRun, AScenarioErrorQuotesOnlyAShortPrefixOfAHugeValue) {
    const Planted p;
    const std::string huge(1 << 20, 'x');
    const struct {
        std::string scenario;
        const char* shown;
    } cases[] = {
        {R"({"levels": 1, "profile": ")" + huge + "\"}", "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (1048576 bytes)"},
        {R"({"levels": 1, "profile": {"consent": {")" + huge + R"(": 1}}})",
         "$.profile.consent.xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (1048576 bytes): unknown key"},
    };
    for (const auto& c : cases) {
        const fs::path file = pltest::writeFile(p.root, "huge.json", c.scenario);
        const pltest::ChildResult run = pltest::runPunchline({"--scenario", file.string()});
        EXPECT_EQ(run.exitCode, 2);
        // Failure output is cut to 400 characters too, so a broken limit does not flood the test
        // log.
        EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 400);
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err.substr(0, 400);
    }
}

// The game's own assets, copied so a test may spoil one of them.
struct SpoiltAssets {
    // The copy gets its own subfolder, which leaves room beside it for the data folder that runOn
    // uses.
    fs::path root = pltest::makeTempDir("assets");
    fs::path dir = root / "assets";
    SpoiltAssets() { fs::copy(pl::Application::assetDirectory(), dir, fs::copy_options::recursive); }
    ~SpoiltAssets() { fs::remove_all(root); }
};

// Runs the app in a child because the asset directory is set for the whole process, and the limits
// must not bind the test program. The child uses the assets by reference, so they have to outlive
// the call.
pltest::ChildResult runOn(const SpoiltAssets& assets, const pltest::ChildLimits& limits = {}) {
    return pltest::runChild(
        [&assets] {
            pl::Application::setAssetDirectory(assets.dir);
            app::Options o;
            o.headless = true;
            o.autoplay = true;
            o.levels = 2;
            o.fixedDt = 0.02f;
            o.dataDir = assets.root / "data";
            // Leaves at once with the app's code, without running the exit handlers and static
            // destructors the child has from the test program.
            _exit(app::run(o));
        },
        limits);
}

// Left off in sanitizer builds, whose shadow memory needs terabytes of address space.
constexpr rlim_t kThreeGigabytes = pltest::kSanitized ? 0 : rlim_t{3} << 30;

TEST(HostileFilesRun, ALevelOfHundredsOfCharactersOrAFifoIsOneLineAndExitTwoWithinASecond) {
    {
        const SpoiltAssets assets;
        const fs::path level = assets.dir / "levels" / "01-park.json";
        std::string text = contentOf(level);
        // Cuts out the text from the first character up to the end of its list. The level must
        // ship with exactly one character: one original and 299 copies make the 300 in the
        // expected message.
        const size_t from = text.find("{\"rig\"");
        const size_t to = text.find("\n  ],", from);
        const std::string character = text.substr(from, to - from);
        std::string characters = character;
        for (int i = 1; i < 300; ++i) characters += ",\n" + character;
        text.replace(from, to - from, characters);
        std::ofstream(level) << text;
        // The address space limit makes a run that tries to build the huge level run out of memory
        // instead of burdening the machine.
        const pltest::ChildResult run = runOn(assets, {.addressSpace = kThreeGigabytes});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, level.string() + ": $.characters: expected at most 32, got 300\n");
        EXPECT_LT(run.took, pltest::kSlowdown * 1s);
    }
    {
        const SpoiltAssets assets;
        const fs::path level = assets.dir / "levels" / "02-friends.json";
        // mkfifo fails on a name that exists, so the shipped level has to go first.
        fs::remove(level);
        ASSERT_EQ(::mkfifo(level.c_str(), 0600), 0);
        const pltest::ChildResult run = runOn(assets);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, level.string() + " is not a regular file\n");
        EXPECT_LT(run.took, pltest::kSlowdown * 1s);
    }
}

TEST(HostileFilesRun, ALaunchSceneThatWouldLoadItselfIsOneLineAndExitTwo) {
    const SpoiltAssets assets;
    const fs::path launch = assets.dir / "scenes" / "launch.json";
    std::string text = contentOf(launch);
    const size_t at = text.find("\"SceneToLoadIndex\": 1");
    // Stops here if the shipped scene no longer has this text; replace would throw on npos.
    ASSERT_NE(at, std::string::npos);
    // 21 is the length of the text searched for, quotes, colon and digit included. The new text is
    // just as long, so the rest of the JSON is unchanged.
    text.replace(at, 21, "\"SceneToLoadIndex\": 0");
    std::ofstream(launch) << text;
    const pltest::ChildResult run = runOn(assets);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, launch.string() +
                           ": $.SplashLoadingDummy.SceneToLoadIndex: expected the build index of another scene (0 is "
                           "the launch scene itself), got 0\n");
}

}  // namespace
