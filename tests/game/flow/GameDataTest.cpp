/*
 * Checks how saved integers come back through the GameData getters: a value out of range is
 * brought into it, written back to Prefs and logged, while a value in range passes through
 * silently. Each test plants values in Prefs, empties the recent log and then reads, so the log
 * holds just what the reads caused.
 */
#include "game/flow/GameData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/Prefs.h"

namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { pl::Reset::all(); }
    void TearDown() override { pl::Reset::all(); }
};

struct StoredCase {
    const char* key;
    int stored;
    // The pointer's type picks the getter where a name is overloaded, as LevelNo is with its
    // setter taking an int.
    int (*read)();
    int expected;
};

TEST_F(GameDataTest, StoredValuesOutOfRangeAreBroughtIntoItOnceWithOneLine) {
    // Level numbers go to the nearer bound, while SoundVolume goes to 0 from either side: 5 and -1
    // both read as 0.
    const StoredCase cases[] = {
        {"LevelNo", INT_MAX, &GameData::LevelNo, 1'000'000'000},
        {"LevelNo", -3, &GameData::LevelNo, 0},
        {"LevelNo", INT_MIN, &GameData::LevelNo, 0},
        {"VisibleLevel", INT_MAX, &GameData::VisibleLevel, 1'000'000'000},
        {"VisibleLevel", -1, &GameData::VisibleLevel, 0},
        {"PreviousLevel", -7, &GameData::PreviousLevel, 0},
        {"SoundVolume", 5, &GameData::SoundVolume, 0},
        {"SoundVolume", -1, &GameData::SoundVolume, 0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        pl::Prefs::setInt(c.key, c.stored);
        pl::Log::clearRecent();
        EXPECT_EQ(c.read(), c.expected);
        // The first read has already stored the corrected value, so this one finds it in range and
        // adds no second line.
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(pl::Prefs::getInt(c.key), c.expected);
        ASSERT_EQ(pl::Log::recent().size(), 1u);
        EXPECT_NE(pl::Log::recent()[0].find(c.key), std::string::npos) << pl::Log::recent()[0];
    }
}

TEST_F(GameDataTest, ValuesInRangeAndAnyVibrationReadAsStoredWithoutALine) {
    pl::Prefs::setInt("LevelNo", 1'000'000'000);
    pl::Prefs::setInt("VisibleLevel", 0);
    pl::Prefs::setInt("SoundVolume", 0);
    pl::Prefs::setInt("Vibration", -5);  // anything but 0 is on
    pl::Log::clearRecent();
    EXPECT_EQ(GameData::LevelNo(), 1'000'000'000);
    EXPECT_EQ(GameData::VisibleLevel(), 0);
    EXPECT_EQ(GameData::SoundVolume(), 0);
    EXPECT_EQ(GameData::Vibration(), -5);
    EXPECT_TRUE(pl::Log::recent().empty());
}

}  // namespace
