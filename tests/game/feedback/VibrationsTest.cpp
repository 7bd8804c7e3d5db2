/*
 * Checks the game's vibration calls against the records kept by the desktop vibrator. Calls on
 * Vibrations pass the stored setting first and then reach pl::Vibrator, whose accepted requests
 * land in VibratorRecords with their kind, length, pattern and repeat index. The history is shared
 * state, so a test either counts from its current size or expects it empty at the start. Refusals
 * are checked through the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/feedback/Vibrations.h"
#include "game/flow/GameData.h"
#include "platform/core/Log.h"
#include "platform/desktop/VibratorRecords.h"
#include "platform/services/Vibrator.h"
#include "support/EngineFixture.h"

namespace {

using Kind = pl::VibrationRecord::Kind;
class VibrationsTest : public pltest::EngineFixture {};

TEST_F(VibrationsTest, EveryVibrationFollowsTheStoredSettingButCancelDoesNot) {
    struct Case {
        int setting;
        size_t vibrations;
    };
    // Just 0 mutes; 2 and -1 count as on, like 1. Each on case makes five vibrations plus one
    // cancel, so six records are expected, against one when muted.
    for (const Case c : {Case{0, 0}, Case{1, 5}, Case{2, 5}, Case{-1, 5}}) {
        GameData::Vibration(c.setting);
        // The history goes on growing over the four cases, so each case counts from the size it
        // found.
        const size_t before = pl::VibratorRecords::history().size();
        Vibrations::Vibrate(50);
        Vibrations::Vibrate();
        Vibrations::VibratePattern(-1);
        Vibrations::BoostVibratePattern(2);
        Vibrations::BrakeGlassPattern();
        Vibrations::Cancel();
        const auto& h = pl::VibratorRecords::history();
        ASSERT_EQ(h.size() - before, c.vibrations + 1) << "setting " << c.setting;
        EXPECT_EQ(h.back().kind, Kind::Cancel);
    }
}

TEST_F(VibrationsTest, ThePulsesAndPatternsReachTheVibratorAsAsked) {
    Vibrations::Vibrate(50);
    Vibrations::Vibrate();
    Vibrations::VibratePattern(-1);
    Vibrations::BoostVibratePattern(3);
    Vibrations::BrakeGlassPattern();
    const auto& h = pl::VibratorRecords::history();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[0].milliseconds, 50);
    // A call without a length must use the vibrator's own default, so the test names the constant
    // and not a number.
    EXPECT_EQ(h[1].milliseconds, pl::Vibrator::kDefaultMilliseconds);
    EXPECT_EQ(h[2].pattern, (std::vector<int64_t>{40, 30, 0, 40, 15, 10}));
    EXPECT_EQ(h[2].repeat, -1);
    EXPECT_EQ(h[3].pattern, (std::vector<int64_t>{80, 40, 20, 80, 30, 20}));
    EXPECT_EQ(h[3].repeat, 3);
    EXPECT_EQ(h[4].pattern, (std::vector<int64_t>{50, 0, 30}));
    EXPECT_EQ(h[4].repeat, 1);
    const auto lines = pl::Log::recent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "vibrate 50"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "vibrate pattern 50,0,30 repeat 1"), lines.end());
}

TEST_F(VibrationsTest, ALongPlayKeepsOnlyTheLatestRequests) {
    // Three times the limit makes old entries drop out repeatedly, and the extra 7 keeps the total
    // from being a plain multiple of it. Each length doubles as a serial number.
    const int64_t total = 3 * static_cast<int64_t>(pl::VibratorRecords::kRecorded) + 7;
    for (int64_t ms = 1; ms <= total; ++ms) ASSERT_TRUE(pl::Vibrator::vibrate(ms));
    const auto& h = pl::VibratorRecords::history();
    ASSERT_LE(h.size(), pl::VibratorRecords::kRecorded);
    // The lower bound of half the limit leaves room for dropping old entries in blocks instead of
    // one by one.
    ASSERT_GE(h.size(), pl::VibratorRecords::kRecorded / 2);
    // With n entries kept, the last must be total and the first total - (n - 1), which proves that
    // no request in between was lost.
    for (size_t i = 0; i < h.size(); ++i)
        EXPECT_EQ(h[i].milliseconds, total - static_cast<int64_t>(h.size() - 1 - i)) << "the newest, in order";
}

TEST_F(VibrationsTest, RefusedRequestsAreNotRecordedAndOnlyPatternRefusalsAreLogged) {
    pl::Log::clearRecent();
    Vibrations::Vibrate(0);
    Vibrations::Vibrate(-5);
    const int64_t pattern[] = {10, 20};
    // The first index past the end: two entries allow 0 and 1, so 2 is refused, as 6 is for the
    // six-entry pattern below.
    Vibrations::Vibrate(pattern, 2);
    Vibrations::VibratePattern(6);
    EXPECT_TRUE(pl::VibratorRecords::history().empty());
    const auto lines = pl::Log::recent();
    // Four calls were refused but two lines appear, since lengths of 0 and below are dropped
    // without a message.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "vibrate: repeat index 2 outside pattern 10,20");
    EXPECT_EQ(lines[1], "vibrate: repeat index 6 outside pattern 40,30,0,40,15,10");
    EXPECT_TRUE(Vibrations::HasVibrator());
}

}  // namespace
