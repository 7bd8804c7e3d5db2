// What open() makes of the file it finds: damage, rows it did not write, and anything but a regular file.
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using pltest::modeOf;
using test::readBytes;
using test::StorePrefs;
using test::writeBytes;

// Pads to four digits, so 7 gives "k0007" and text order equals number order. Keep i within 0 to
// 9999: with five digits the unsigned 4 - digits.size() wraps around and the string constructor
// throws.
std::string keyOf(int i) {
    std::string digits = std::to_string(i);
    return "k" + std::string(4 - digits.size(), '0') + digits;
}
// The value repeats its key, so a row can be checked on its own and a value that ended up under
// the wrong key shows. The 60 dots bring each value to 74 characters, which makes a few hundred
// rows span many pages.
std::string valueOf(int i) { return "value of " + keyOf(i) + std::string(60, '.'); }

// Closes the store before returning, because the callers go on to cut or edit the file directly. A
// failed ASSERT leaves only this helper, not the test that called it.
void writeRows(const fs::path& dir, int rows) {
    ASSERT_TRUE(Prefs::open(dir));
    for (int i = 0; i < rows; ++i) Prefs::setString(keyOf(i), valueOf(i));
    ASSERT_TRUE(Prefs::close());
}

// Finds the copies by prefix alone, since the rest of the name is chosen when the store is moved.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
    }
    return aside;
}

// Every value the store holds is one that was written, under its own key.
void expectOnlyWrittenRows() {
    for (const Prefs::Entry& e : Prefs::all()) {
        // This has to stop the loop instead of merely recording a failure, because the substr and
        // stoi below would throw on a key of another shape.
        ASSERT_TRUE(e.key.size() == 5 && e.key[0] == 'k') << "key \"" << e.key << "\"";
        EXPECT_EQ(e.type, Prefs::Entry::Type::String) << e.key;
        EXPECT_EQ(e.value, valueOf(std::stoi(e.key.substr(1)))) << e.key;
    }
}

// Makes no claim about how many rows survive the cut, not even that any do. What it requires is
// that no half-read key or value gets through, and that the fresh store works from then on.
TEST_F(StorePrefs, ATornStoreIsMovedAsideAndOnlyRowsStillWholeAreKept) {
    writeRows(dir(), 10);  // two pages; the cut falls in the middle of the one holding the rows
    ASSERT_EQ(fs::file_size(file()), 8192u);
    // Keeps the first 4096-byte page and only 904 bytes of the second.
    fs::resize_file(file(), 5000);
    Log::clearRecent();

    ASSERT_TRUE(Prefs::open(dir()));
    ASSERT_EQ(Log::recent().size(), 1u);
    const std::string line = Log::recent()[0];
    EXPECT_NE(line.find("integrity check"), std::string::npos) << line;
    EXPECT_NE(line.find("prefs.sqlite.corrupt-"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(asideFiles(dir()).size(), 1u);
    expectOnlyWrittenRows();
    Prefs::setInt("coins", 3);
    ASSERT_TRUE(Prefs::close());
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("coins"), 3);
    // Still the one line from the first open, so the replacement store was reopened without a new
    // complaint.
    EXPECT_EQ(Log::recent().size(), 1u);
}

// Swaps one key's text for another of the same length in the file, so the rows read fine but out of order.
void breakKeyOrder(const fs::path& file) {
    std::string bytes = readBytes(file);
    // Takes the first match only. The key's text also occurs inside its own value, and that copy
    // has to stay as it is.
    const size_t at = bytes.find(keyOf(150));
    ASSERT_NE(at, std::string::npos);
    // Both keys are five bytes long, so every offset and length in the file still holds. What
    // breaks is the order, with k0000 now standing between k0149 and k0151, and k0000 exists
    // twice.
    bytes.replace(at, 5, "k0000");
    writeBytes(file, bytes);
}

TEST_F(StorePrefs, AStoreFailingItsIntegrityCheckIsMovedAsideWithEveryReadableRowRecovered) {
    writeRows(dir(), 300);
    breakKeyOrder(file());
    // Taken before open() so that the file moved aside can be compared byte for byte with the
    // damaged one.
    const std::string damaged = readBytes(file());
    Log::clearRecent();

    ASSERT_TRUE(Prefs::open(dir()));
    ASSERT_EQ(Log::recent().size(), 1u);
    const std::string line = Log::recent()[0];
    // Of the 300 rows two now share k0000, which leaves 299 different keys.
    EXPECT_NE(line.find("recovered 299 values"), std::string::npos) << line;
    const std::vector<fs::path> aside = asideFiles(dir());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), damaged);
    EXPECT_EQ(Prefs::all().size(), 299u);  // the row under the duplicated key is one of two
    EXPECT_FALSE(Prefs::hasKey(keyOf(150)));
    // The row after the broken one is still found, so recovery does not end at the first key out
    // of order.
    EXPECT_EQ(Prefs::getString(keyOf(151)), valueOf(151));

    // The recovered rows are in the fresh file, which passes its check.
    ASSERT_TRUE(Prefs::close());
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::all().size(), 299u);
    EXPECT_EQ(Prefs::getString(keyOf(299)), valueOf(299));
    EXPECT_EQ(Log::recent().size(), 1u);
}

TEST_F(StorePrefs, RowsWithoutAKeyOrValueOfAStoredTypeAreNeverLoaded) {
    {
        // A foreign writer with a looser table than the store's own.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // The columns have no declared type, so SQLite stores each value just as given. Three of
        // the nine rows are usable. The other six have a NULL key, a NULL value, a number as key,
        // a blob, 4294967296, which does not fit a 32-bit int, and 1e300, which does not fit a
        // float.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs (key, value);"
                               "INSERT INTO prefs VALUES ('int', 7), ('float', 0.5), ('text', 'a'),"
                               " (NULL, 1), ('null', NULL), (42, 1), ('blob', x'0102'),"
                               " ('wide', 4294967296), ('huge', 1e300)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    Log::clearRecent();
    ASSERT_TRUE(Prefs::open(dir()));
    using Type = Prefs::Entry::Type;
    EXPECT_EQ(Prefs::all(), (std::vector<Prefs::Entry>{
                                {"float", Type::Float, "0.5"}, {"int", Type::Int, "7"}, {"text", Type::String, "a"}}));
    ASSERT_EQ(Log::recent().size(), 1u);
    EXPECT_NE(Log::recent()[0].find("skipped 6 rows"), std::string::npos) << Log::recent()[0];
}

// One way to occupy the store's path with something else. The second argument of make is a file
// outside the store's folder, which only the symbolic link uses.
struct NotAStore {
    const char* name;
    void (*make)(const fs::path& file, const fs::path& elsewhere);
};

const NotAStore kNotStores[] = {
    {"symbolic link", [](const fs::path& file, const fs::path& elsewhere) { fs::create_symlink(elsewhere, file); }},
    {"directory",
     [](const fs::path& file, const fs::path&) {
         fs::create_directory(file);
         ::chmod(file.c_str(), 0755);
     }},
    {"fifo", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0644); }},
};

TEST_F(StorePrefs, AStoreThatIsNotARegularFileIsRefusedAndNothingElseChanges) {
    const fs::path elsewhere = dir() / "unrelated";
    writeBytes(elsewhere, "someone else's file");
    ::chmod(elsewhere.c_str(), 0644);
    for (const NotAStore& kind : kNotStores) {
        SCOPED_TRACE(kind.name);
        test::StoreTempDir dataDir;
        const fs::path store = dataDir.path() / "prefs.sqlite";
        kind.make(store, elsewhere);
        // Read back instead of assumed, because the umask affects the FIFO's mode and a link may
        // show its target's. Refusing must not change it.
        const unsigned mode = modeOf(store);

        const OpenResult opened = Prefs::open(dataDir.path());
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.message, store.string() + " is not a regular file");
        EXPECT_FALSE(Prefs::isOpen());
        EXPECT_EQ(modeOf(store), mode);
        EXPECT_EQ(modeOf(elsewhere), 0644u);
        // A store opened through the link would have altered this file.
        EXPECT_EQ(readBytes(elsewhere), "someone else's file");
    }
}

TEST_F(StorePrefs, ModesAreOnlyEverTightenedAndNewFoldersAreOwnerOnly) {
    // With this umask a plain mkdir gives 0755, so the 0700 expected below has to come from the
    // store itself.
    const mode_t previous = ::umask(022);
    const fs::path nested = dir() / "a" / "b";
    ASSERT_TRUE(Prefs::open(nested));
    Prefs::setInt("coins", 1);
    ASSERT_TRUE(Prefs::close());
    EXPECT_EQ(modeOf(dir() / "a"), 0700u);
    EXPECT_EQ(modeOf(nested), 0700u);

    ::chmod(dir().c_str(), 0755);  // a folder that exists keeps its mode
    ::chmod((nested / "prefs.sqlite").c_str(), 0400);
    ASSERT_TRUE(Prefs::open(nested));
    EXPECT_EQ(Prefs::getInt("coins"), 1);
    Prefs::close(std::chrono::milliseconds(0));
    // 0400 is already narrower than 0600, so setting a fixed 0600 would have widened it.
    EXPECT_EQ(modeOf(nested / "prefs.sqlite"), 0400u);
    EXPECT_EQ(modeOf(dir()), 0755u);
    ::umask(previous);
}

}  // namespace
}  // namespace pl
