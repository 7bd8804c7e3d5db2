// Writes reach the disk as soon as the writer is free, and a store that cannot be written keeps them.
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "PrefsTestSupport.h"
#include "StoreTempDir.h"
#include "platform/core/Log.h"
#include "support/FileSizeCap.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pltest::FileSizeCap;
using Clock = std::chrono::steady_clock;
using test::diedByKill;
using test::openOrExit;
using test::spawnKilled;
using test::StorePrefs;

// A second connection to the store's file, as another process (or a check from outside) would have.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    /// The stored integer of `key`, or -1.
    int storedInt(const char* key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        const int value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

bool waitForStoredInt(const fs::path& file, const char* key, int value, std::chrono::milliseconds limit) {
    RawConnection raw(file);
    for (const auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
        if (raw.storedInt(key) == value) return true;
    }
    return false;
}

TEST_F(StorePrefs, EachWriteIsOnDiskWellWithinASecondSoAKillRightAfterLosesNothing) {
    const pid_t child = spawnKilled([this] {
        openOrExit(dir());
        for (int level = 1; level <= 20; ++level) {
            Prefs::setInt("LevelNo", level);
            std::this_thread::sleep_for(10ms);
        }
        // Killed as soon as the last write is visible from outside, or after less than the old second.
        waitForStoredInt(file(), "LevelNo", 20, 700ms);
    });
    ASSERT_TRUE(diedByKill(child));
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("LevelNo"), 20);
}

TEST_F(StorePrefs, ACommitThatFailsKeepsItsValuesAndIsRetriedUntilTheyLand) {
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("LevelNo", 1);
    Prefs::save();
    fs::path log = file();
    log += "-wal";
    Log::clearRecent();
    {
        const FileSizeCap full(fs::file_size(log));
        for (int level = 2; level <= 60; ++level) Prefs::setInt("LevelNo", level);
        Prefs::save();  // returns on the failed attempt
        EXPECT_EQ(Prefs::getInt("LevelNo"), 60);
        EXPECT_EQ(RawConnection(file()).storedInt("LevelNo"), 1);
        std::this_thread::sleep_for(300ms);  // a few retries, all failing
    }
    EXPECT_TRUE(waitForStoredInt(file(), "LevelNo", 60, 10s));
    const auto lines = Log::recent();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("will retry"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("written again"), std::string::npos) << lines[1];
    EXPECT_TRUE(Prefs::close());
}

TEST_F(StorePrefs, WritesReachDiskInTheBackgroundWithinSecondsNotOnTheCallingThread) {
    const test::StoreTempDir waited;
    const pid_t waitedChild = spawnKilled([&] {
        openOrExit(waited.path());
        Prefs::setInt("coins", 7);
        std::this_thread::sleep_for(3s);
    });
    ASSERT_TRUE(diedByKill(waitedChild));
    ASSERT_TRUE(Prefs::open(waited.path()));
    EXPECT_EQ(Prefs::getInt("coins"), 7);

    // With the file's write lock held by another process the write cannot land, yet the set returns at
    // once: the calling thread does not wait for the disk.
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("kept", 1);
    ASSERT_TRUE(Prefs::close());
    RawConnection other(file());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    const pid_t lockedChild = spawnKilled([&] {
        openOrExit(dir());
        const auto start = Clock::now();
        Prefs::setInt("coins", 7);
        if (Clock::now() - start > 100ms) _exit(3);
    });
    ASSERT_TRUE(diedByKill(lockedChild));
    other.exec("ROLLBACK");
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("kept"), 1);
    EXPECT_FALSE(Prefs::hasKey("coins"));
}

TEST_F(StorePrefs, CloseWaitsABoundedTimeForALockedStoreAndSaysWhatWasNotSaved) {
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("kept", 1);
    Prefs::save();
    RawConnection other(file());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));  // another process holds the write lock
    Prefs::setInt("coins", 5);
    Prefs::deleteKey("kept");

    const auto start = Clock::now();
    const StoreResult closed = Prefs::close(300ms);
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_FALSE(closed);
    EXPECT_NE(closed.message.find("2 changes"), std::string::npos) << closed.message;
    EXPECT_NE(closed.message.find(file().string()), std::string::npos) << closed.message;
    EXPECT_EQ(closed.message.find('\n'), std::string::npos);
    other.exec("ROLLBACK");

    // Held only for a moment, the lock costs nothing.
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("kept"), 1);
    EXPECT_FALSE(Prefs::hasKey("coins"));
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    Prefs::setInt("coins", 6);
    std::this_thread::sleep_for(200ms);
    other.exec("ROLLBACK");
    EXPECT_TRUE(Prefs::close());
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("coins"), 6);
}

}  // namespace
}  // namespace pl
