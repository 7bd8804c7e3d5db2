/*
 * Exercises Prefs, a process-wide set of keys that each hold one int, float or string, both in
 * memory and through its file. Values can be set before open() or after a failed one. Opening
 * merges them with the stored rows, and closing writes them out and empties the memory. Tests
 * therefore close and reopen to see what reached the disk, and some damage the file or have a
 * child process killed in between. The log is cleared before an open whose warnings are counted.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "PrefsTestSupport.h"
#include "StoreTempDir.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "platform/core/Reset.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using Type = Prefs::Entry::Type;

using test::diedByKill;
using pltest::modeOf;
using test::openOrExit;
using test::readBytes;
using test::spawnKilled;
using test::StorePrefs;
using test::writeBytes;

// Compares the bytes because == calls -0 and 0 equal and a NaN unequal to itself.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One row per stored type: how to set a value, whether it reads back, whether its getter gives the default.
struct TypedValue {
    Type type;
    std::function<void(std::string_view)> set;
    std::function<bool(std::string_view)> readsBack;
    std::function<bool(std::string_view)> readsDefault;
};

// The defaults passed to the getters (7, 7.f and "d") differ from the values set, so a default
// cannot be mistaken for a stored value.
const TypedValue kTypedValues[] = {
    {Type::Int, [](std::string_view k) { Prefs::setInt(k, -42); },
     [](std::string_view k) { return Prefs::getInt(k, 7) == -42; },
     [](std::string_view k) { return Prefs::getInt(k, 7) == 7; }},
    {Type::Float, [](std::string_view k) { Prefs::setFloat(k, 2.5f); },
     [](std::string_view k) { return Prefs::getFloat(k, 7.f) == 2.5f; },
     [](std::string_view k) { return Prefs::getFloat(k, 7.f) == 7.f; }},
    {Type::String, [](std::string_view k) { Prefs::setString(k, "v"); },
     [](std::string_view k) { return Prefs::getString(k, "d") == "v"; },
     [](std::string_view k) { return Prefs::getString(k, "d") == "d"; }},
};

// Runs all nine ordered pairs of types, the same type twice included. It never opens a store, so
// this is the behaviour in memory.
TEST_F(StorePrefs, KeyHoldsOneTypedValueAndSettingAnotherTypeReplacesIt) {
    for (const TypedValue& first : kTypedValues) {
        for (const TypedValue& second : kTypedValues) {
            SCOPED_TRACE(std::string(Prefs::typeName(first.type)) + " then " + Prefs::typeName(second.type));
            first.set("k");
            second.set("k");
            EXPECT_TRUE(Prefs::hasKey("k"));
            for (const TypedValue& reader : kTypedValues) {
                if (reader.type == second.type) {
                    EXPECT_TRUE(reader.readsBack("k")) << Prefs::typeName(reader.type);
                } else {
                    // A getter of another type does not convert. After setInt then setString,
                    // getInt("k", 7) gives 7, neither the old -42 nor something parsed from the
                    // text.
                    EXPECT_TRUE(reader.readsDefault("k")) << Prefs::typeName(reader.type);
                }
            }
            // One entry proves that the second type replaced the first and was not kept beside it
            // under the same key.
            ASSERT_EQ(Prefs::all().size(), 1u);
            EXPECT_EQ(Prefs::all()[0].type, second.type);

            // Also clears the key for the next pair.
            Prefs::deleteKey("k");
            EXPECT_FALSE(Prefs::hasKey("k"));
            for (const TypedValue& reader : kTypedValues) EXPECT_TRUE(reader.readsDefault("k"));
        }
    }
}

TEST_F(StorePrefs, AllListsEntriesSortedByKeyWithTypesAndExactText) {
    Prefs::setInt("b", INT_MAX);
    Prefs::setFloat("a", 0.1f);
    Prefs::setString("C", "Ann\tLee");
    Prefs::setInt("c", -5);
    Prefs::setFloat("d", 3.f);
    Prefs::setInt("Level", 1);  // keys are case-sensitive
    Prefs::setInt("level", 2);
    // The order is by byte value, so capitals come before small letters: "C" and "Level" precede
    // "a", and "level" comes last.
    const std::vector<Prefs::Entry> expected = {
        {"C", Type::String, "Ann\tLee"}, {"Level", Type::Int, "1"}, {"a", Type::Float, "0.1"},
        {"b", Type::Int, "2147483647"},  {"c", Type::Int, "-5"},    {"d", Type::Float, "3"},
        {"level", Type::Int, "2"},
    };
    EXPECT_EQ(Prefs::all(), expected);
    EXPECT_STREQ(Prefs::typeName(Type::Int), "int");
    EXPECT_STREQ(Prefs::typeName(Type::Float), "float");
    EXPECT_STREQ(Prefs::typeName(Type::String), "string");
}

TEST_F(StorePrefs, AllPrintsFloatsThatReadBackBitForBit) {
    // Chosen for the ends of the range and for awkward printing: the largest and the smallest
    // positive float, a fraction without an exact decimal form, and a zero whose sign must
    // survive.
    const float values[] = {
        0.1f, 1.f / 3,      16777216.f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        -0.f, 7.038531e-26f};
    for (float v : values) {
        Prefs::setFloat("f", v);
        // Every pass sets the same key, so there is only ever this one entry.
        const std::string text = Prefs::all().at(0).value;
        float back = 0;
        // If the text did not parse, back would stay +0, which matches none of the values bit for
        // bit, not even -0.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_TRUE(sameBits(back, v)) << text;
    }
}

TEST_F(StorePrefs, ValuesDeletionsAndDeleteAllSurviveReopen) {
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_TRUE(Prefs::isOpen());
    Prefs::setInt("min", INT_MIN);
    Prefs::setInt("max", INT_MAX);
    Prefs::setFloat("tenth", 0.1f);
    Prefs::setFloat("negativeZero", -0.f);
    Prefs::setFloat("tiny", std::numeric_limits<float>::denorm_min());
    Prefs::setFloat("infinite", std::numeric_limits<float>::infinity());
    Prefs::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::setString("empty", "");
    Prefs::setString("utf8", "h\xC3\xA9llo \xE2\x9C\x93");
    // The explicit length is needed because a constructor given only the pointer would stop at the
    // zero byte and store just "a".
    Prefs::setString("nul", std::string("a\0b", 3));
    Prefs::setString("long", std::string(100000, 'x'));
    Prefs::setInt("", 1);
    Prefs::setInt("Key", 2);
    Prefs::setInt("key", 3);
    Prefs::setInt("gone", 4);
    Prefs::setInt("replaced", 5);
    // Puts "gone" and "replaced" on disk first, so the delete and the change of type below must
    // alter stored rows and not just cancel writes still waiting.
    Prefs::save();
    Prefs::deleteKey("gone");
    Prefs::setString("replaced", "now text");
    const std::vector<Prefs::Entry> before = Prefs::all();

    Prefs::close();
    EXPECT_FALSE(Prefs::isOpen());
    // Closing also empties the memory, so the values compared after the next open come from the
    // file.
    EXPECT_FALSE(Prefs::hasKey("max"));

    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::all(), before);
    // Checked by bits because the sign of zero is lost on ==. The default of 1 would show a
    // missing key.
    EXPECT_TRUE(sameBits(Prefs::getFloat("negativeZero", 1), -0.f));
    EXPECT_EQ(Prefs::getString("nul"), std::string("a\0b", 3));

    Prefs::deleteAll();
    // Set after deleteAll() with no save between them, so the two must be applied in that order:
    // the old rows go and this one stays.
    Prefs::setInt("after", 1);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::all(), (std::vector<Prefs::Entry>{{"after", Type::Int, "1"}}));
}

TEST_F(StorePrefs, ResetWritesClosesAndEmptiesTheStore) {
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("coins", 12);
    Reset::all();
    EXPECT_FALSE(Prefs::isOpen());
    EXPECT_FALSE(Prefs::hasKey("coins"));
    ASSERT_TRUE(Prefs::open(dir()));
    // Nothing called save() or close() here, so Reset::all() itself must have written the value
    // before emptying the memory.
    EXPECT_EQ(Prefs::getInt("coins"), 12);
}

TEST_F(StorePrefs, WritesBeforeOpenWinOverStoredValues) {
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("written", 1);
    Prefs::setInt("kept", 1);
    Prefs::close();

    // Set while no store is open, so it waits in memory and has to win over the stored 1 when the
    // file is opened.
    Prefs::setInt("written", 2);
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_EQ(Prefs::getInt("written"), 2);
    EXPECT_EQ(Prefs::getInt("kept"), 1);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir()));
    // The earlier check could be met from memory alone. This second reopen shows that the 2 also
    // replaced the 1 in the file.
    EXPECT_EQ(Prefs::getInt("written"), 2);
}

// Two writers with keys of their own and a third thread that saves without pause make sets, reads
// and flushes overlap. The result is checked in memory first and then again from the file.
TEST_F(StorePrefs, WritesFromTwoThreadsAtOnceAllLand) {
    ASSERT_TRUE(Prefs::open(dir()));
    constexpr int kCount = 2000;
    auto writer = [](char prefix) {
        for (int i = 0; i < kCount; ++i) {
            const std::string key = prefix + std::to_string(i);
            Prefs::setInt(key, i);
            Prefs::setString(key + "s", key);
            Prefs::setInt(std::string(1, prefix) + "Last", i);  // a stale flush landing late would show here
            if (i % 50 == 0) Prefs::save();
            // The result is dropped, since the other thread may not have written that key yet. The
            // call is there to read while the other side writes.
            Prefs::getInt(std::string(1, prefix == 'a' ? 'b' : 'a') + std::to_string(i));  // read the other's keys
        }
    };
    std::atomic<bool> done{false};
    std::thread saver([&] {
        while (!done) Prefs::save();
    });
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    // Raised only after both writers have been joined, so saving goes on for as long as anything
    // is being written.
    done = true;
    saver.join();

    auto allPresent = [] {
        for (char prefix : {'a', 'b'}) {
            for (int i = 0; i < kCount; ++i) {
                const std::string key = prefix + std::to_string(i);
                if (Prefs::getInt(key, -1) != i || Prefs::getString(key + "s") != key) return false;
            }
        }
        // Each thread leaves 2000 ints, 2000 strings and one "Last" key, which makes 8002 entries
        // for the two. A higher count would mean that a key was mangled.
        return Prefs::getInt("aLast") == kCount - 1 && Prefs::getInt("bLast") == kCount - 1 &&
               Prefs::all().size() == 4u * kCount + 2;
    };
    EXPECT_TRUE(allPresent());
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir()));
    EXPECT_TRUE(allPresent());
}

TEST_F(StorePrefs, SaveIsDurableWhenTheProcessIsKilledRightAfter) {
    // The child never calls close(), so its values must already be in the file when save()
    // returns.
    const pid_t child = spawnKilled([this] {
        openOrExit(dir());
        for (int i = 0; i < 100; ++i) Prefs::setInt("level" + std::to_string(i), i);
        Prefs::setFloat("volume", 0.75f);
        Prefs::setString("name", "Ann");
        Prefs::save();
    });
    ASSERT_TRUE(diedByKill(child));

    ASSERT_TRUE(Prefs::open(dir()));
    // The default is -1 because level0 holds 0, which a missing key would otherwise also give.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Prefs::getInt("level" + std::to_string(i), -1), i);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::getString("name"), "Ann");
}

// One way to spoil a store: apply receives the path where the store belongs and leaves a damaged
// file there, either made from nothing or written as a valid store first.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

// The 500 values hold 50000 bytes between them, so the file has many pages to lose. It is closed
// before the caller edits it.
void writeStoreWithValues(const fs::path& dir) {
    ASSERT_TRUE(Prefs::open(dir));
    for (int i = 0; i < 500; ++i) Prefs::setString("key" + std::to_string(i), std::string(100, 'v'));
    Prefs::close();
}

const Damage kDamages[] = {
    {"garbage",
     [](const fs::path& file) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(1);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         writeBytes(file, bytes);
     }},
    {"damaged header",
     [](const fs::path& file) {
         writeStoreWithValues(file.parent_path());
         std::string bytes = readBytes(file);
         // A SQLite file begins with a 16-byte signature. The replacement is just as long, so all
         // the pages behind it stay intact and in place.
         bytes.replace(0, 16, "not a database!!");
         writeBytes(file, bytes);
     }},
    {"truncated",
     [](const fs::path& file) {
         writeStoreWithValues(file.parent_path());
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
};

TEST_F(StorePrefs, UnreadableFileIsMovedAsideWithOneWarningAndPlayContinues) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        test::StoreTempDir dataDir;
        const fs::path dataFile = dataDir.path() / "prefs.sqlite";
        damage.apply(dataFile);
        // Read before open(), which moves the file away, so the copy set aside can be shown to
        // hold exactly these bytes.
        const std::string damaged = readBytes(dataFile);
        // Comes after apply, because two of the damages open and close a store themselves and only
        // the next open's lines should count.
        Log::clearRecent();

        ASSERT_TRUE(Prefs::open(dataDir.path()));
        const std::vector<std::string> lines = Log::recent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("prefs.sqlite.corrupt-"), std::string::npos) << lines[0];
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dataDir.path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), damaged);
        EXPECT_TRUE(Prefs::all().empty());

        Prefs::setInt("coins", 3);
        Prefs::close();
        ASSERT_TRUE(Prefs::open(dataDir.path()));
        EXPECT_EQ(Prefs::getInt("coins"), 3);
        // Reopening the fresh store adds no second warning.
        EXPECT_EQ(Log::recent().size(), 1u);
        // Prefs is shared by the whole process, so it is closed before this pass's folder goes
        // away and the next pass opens another.
        Prefs::close();
    }
}

TEST_F(StorePrefs, DataDirThatCannotBeCreatedIsAnErrorNamingIt) {
    writeBytes(dir() / "plain", "a regular file");
    // A folder cannot be made beneath a regular file, whatever rights the user running the test
    // has.
    const fs::path impossible = dir() / "plain" / "data";
    const OpenResult result = Prefs::open(impossible);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find(impossible.string()), std::string::npos) << result.message;
    EXPECT_FALSE(Prefs::isOpen());

    Prefs::setInt("coins", 1);  // still works, in memory
    EXPECT_EQ(Prefs::getInt("coins"), 1);
}

TEST_F(StorePrefs, FilesAreReadableByTheOwnerOnly) {
    // Under this umask files are normally created as 0644, so 0600 must be the store's own doing.
    const mode_t previous = ::umask(022);
    ASSERT_TRUE(Prefs::open(dir()));
    Prefs::setInt("coins", 1);
    Prefs::save();
    // Checked while the store is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
        EXPECT_EQ(modeOf(dir() / name), 0600u) << name;
    }
    Prefs::close();

    ::chmod(file().c_str(), 0644);  // as left by some earlier, looser tool
    ASSERT_TRUE(Prefs::open(dir()));
    // Opening alone narrows the mode again, with no write needed.
    EXPECT_EQ(modeOf(file()), 0600u);
    ::umask(previous);
}

}  // namespace
}  // namespace pl
