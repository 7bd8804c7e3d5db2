// How the game ends: stored values that could not be saved, a store that is not a file, quit signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/QuitSignals.h"
#include "app/Runner.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sets no frame count; a test that needs a run of fixed length sets its own.
app::Options emptySceneRun(const fs::path& dir) {
    app::Options o;
    o.headless = true;
    o.scene = "empty";
    o.dataDir = dir;
    return o;
}

TEST(Exit, StoredValuesThatCannotBeSavedAreSaidInOneLineOnStderrAndTheExitIsNotZero) {
    const fs::path dir = pltest::makeTempDir("exit");
    // Opening and closing the store first leaves a file with a value in it for the run to reset.
    ASSERT_TRUE(pl::Prefs::open(dir));
    pl::Prefs::setInt("LevelNo", 4);
    ASSERT_TRUE(pl::Prefs::close());
    sqlite3* other = nullptr;  // another process holds the write lock throughout
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the run's
    // own write finds the database locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    app::Options o = emptySceneRun(dir);
    o.frames = 2;
    o.reset = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::run(o), app::kExitUnsaved);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "stored values not saved: 1 change could not be written to " + (dir / "prefs.sqlite").string() +
                       " (database is locked)\n");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    fs::remove_all(dir);
}

TEST(Exit, AStoreThatIsNotARegularFileStopsTheStartWithExitTwo) {
    const fs::path dir = pltest::makeTempDir("exit");
    fs::create_directory(dir / "prefs.sqlite");
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::run(emptySceneRun(dir)), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), (dir / "prefs.sqlite").string() + " is not a regular file\n");
    fs::remove_all(dir);
}

TEST(Exit, QuitSignalsEndThePlayAsItsQuitDoesWithStoredValuesSaved) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const fs::path dir = pltest::makeTempDir("exit");
        // The run gets its own process, so the signal ends it and not the tests. _exit passes on
        // its result without running the exit handlers copied from the test program.
        const pid_t child = fork();
        if (child == 0) {
            pl::Prefs::setInt("coins", 5);  // written before the store opens, saved once it does
            _exit(app::run(emptySceneRun(dir)));
        }
        // Gives the child time to start and install its handlers; a signal before that would kill
        // it, and WIFEXITED would be false.
        std::this_thread::sleep_for(1500ms);
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        // SIGINT (2) gives 130, SIGTERM (15) 143 and SIGHUP (1) 129.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        // The child's memory is separate, so the 5 read here has to come from the file it saved.
        ASSERT_TRUE(pl::Prefs::open(dir));
        EXPECT_EQ(pl::Prefs::getInt("coins"), 5);
        // Closed before the next round, so the next child is not forked with this store open.
        pl::Prefs::close();
        fs::remove_all(dir);
    }
}

TEST(Exit, AClosedStdoutOnlyFailsTheWritesToIt) {
    const pid_t child = fork();
    if (child == 0) {
        // Signal handling is process-wide, hence the child. Under SIGPIPE's default action the
        // write below would kill it instead of returning -1 with EPIPE.
        app::installQuitSignals();
        int ends[2];
        if (pipe(ends) != 0) _exit(3);
        close(ends[0]);  // the reader has gone, as `| head` does
        const bool failed = write(ends[1], "x", 1) == -1 && errno == EPIPE;
        _exit(failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
