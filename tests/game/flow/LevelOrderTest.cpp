/*
 * Checks how a stored JSON text becomes the list of template indices to play, what a fresh install
 * reads from GameData, and how the shuffle bag deals its numbers. The order tests plant a text in
 * Prefs, fetch with a template count, then look at RemoteLevelOrder's static members, the recent
 * log and the analytics events. Each fetch replaces those statics, which lets one test loop
 * through many texts.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "FlowEvents.h"
#include "game/flow/GameData.h"
#include "game/flow/LevelOrder.h"
#include "game/flow/RemoteLevelOrder.h"
#include "game/flow/SequenceRandom.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

class LevelOrderTest : public pltest::EngineFixture {
protected:
    /// As if an earlier launch had been served this text for the level order.
    static void served(const std::string& text) { pl::Prefs::setString("Remote_lvl_order_test", text); }
    // The second argument is how many level templates exist, so the indices 0 to templates - 1 are
    // valid.
    static void fetch(int templates) { RemoteLevelOrder::FetchLevelsFromRemote("lvl_order_test", templates); }
    static const std::vector<int>& list() { return RemoteLevelOrder::TextIntoNumbers; }
    // Matches on a part of the line, so the rest of the wording may change without breaking the
    // counts.
    static int logLinesWith(const std::string& part) {
        const auto lines = pl::Log::recent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

TEST_F(LevelOrderTest, FreshInstallServesAndStoresTheDefaultOrderWithTemplateZeroOnceMore) {
    fetch(10);
    EXPECT_EQ(pl::Prefs::getString("Remote_lvl_order_test"), R"({"set":"Default","order":"0,1,2,3,4,5,6,7,8,9,"})");
    // The stored text ends in a comma, so splitting it leaves an empty last piece, which parses as
    // 0. Ten templates therefore give eleven entries, with template 0 at both ends.
    EXPECT_EQ(list(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(RemoteLevelOrder::splitNumbers.back(), "");
    EXPECT_EQ(pltest::customEvents(), (std::vector<std::string>{R"(Extras {"Level_Order":"Default"})"}));
}

TEST_F(LevelOrderTest, ASecondSceneStartWithTheStoredCopyAppendsNothing) {
    fetch(4);
    // This fetch reads the copy stored by the first. If it added to the list instead of replacing
    // it, there would be ten entries rather than five.
    fetch(4);
    EXPECT_EQ(RemoteLevelOrder::Level_Order.order, "0,1,2,3,");
    EXPECT_EQ(list(), (std::vector<int>{0, 1, 2, 3, 0}));
    // Each fetch sends its own event, even when the order has not changed.
    EXPECT_EQ(pltest::customEvents().size(), 2u);
}

TEST_F(LevelOrderTest, ServedOrdersFollowTheTextAndUnparsablePiecesBecomeTemplateZero) {
    // A piece that does not parse keeps its place as 0, so the levels after it do not shift:
    // "1,,2," splits into "1", "", "2" and "" and gives 1, 0, 2, 0. Spaces, tabs and a single sign
    // around a number are accepted; a number too large for an int counts as unparsable.
    struct Case {
        const char* order;
        std::vector<int> expected;
    } cases[] = {
        {"3, x,5", {3, 0, 5}},
        {"4,2,0", {4, 2, 0}},
        {" +2 ,-0,\\t7 ", {2, 0, 7}},  // an escaped tab in the JSON text
        {"1,,2,", {1, 0, 2, 0}},
        {"99999999999,2", {0, 2}},
        {"1.5,--2,+-3,0x4", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        served(std::string(R"({"set":"B","order":")") + c.order + R"("})");
        fetch(10);
        EXPECT_EQ(list(), c.expected) << c.order;
        EXPECT_EQ(RemoteLevelOrder::Level_Order.set, "B") << c.order;
    }
}

TEST_F(LevelOrderTest, AnUnusableServedOrderFallsBackToTheDefaultWithOneLogLine) {
    const char* unusable[] = {
        "",                               // nothing served
        "not json",                       //
        R"(["0,1"])",                     // not an object
        R"({"set":"B","order":7})",       // order not a string
        R"({"set":"B"})",                 // no order
        R"({"set":"B","order":"  "})",    // empty order
        R"({"set":"B","order":"0,4"})",   // template 4 of 4 does not exist
        R"({"set":"B","order":"2,-1"})",  // negative index
    };
    for (const char* text : unusable) {
        pl::Log::clearRecent();
        served(text);
        // With four templates the valid indices are 0 to 3. One parsed index outside them rejects
        // the whole order, unlike an unparsable piece, which costs just its own place.
        fetch(4);
        EXPECT_EQ(list(), (std::vector<int>{0, 1, 2, 3, 0})) << text;
        EXPECT_EQ(RemoteLevelOrder::Level_Order.set, "Default") << text;
        EXPECT_EQ(logLinesWith("default order"), 1) << text;
    }
    // The event names the set in use after the fallback, not the "B" of the rejected text.
    EXPECT_EQ(pltest::customEvents().back(), R"(Extras {"Level_Order":"Default"})");
}

TEST_F(LevelOrderTest, AMistypedSetKeepsItsDefaultWithOneLineAndTheServedOrderIsPlayed) {
    pl::Log::clearRecent();
    served(R"({"set":7,"order":"2,0"})");
    fetch(4);
    // The two fields are judged apart: the wrong type of set does not discard the order. This text
    // has no trailing comma, so no extra 0 follows.
    EXPECT_EQ(list(), (std::vector<int>{2, 0}));
    EXPECT_EQ(RemoteLevelOrder::Level_Order.set, "Default");
    EXPECT_EQ(logLinesWith("$.set: expected string, got 7"), 1);
    EXPECT_EQ(logLinesWith("default order"), 0);
}

TEST_F(LevelOrderTest, FreshInstallReadsSoundAndVibrationOnAndNoProgress) {
    EXPECT_EQ(GameData::SoundVolume(), 1);
    EXPECT_EQ(GameData::Vibration(), 1);
    EXPECT_EQ(GameData::LevelNo(), 0);
    EXPECT_EQ(GameData::VisibleLevel(), 0);
    EXPECT_EQ(GameData::PreviousLevel(), 0);
    GameData::LevelNo(12);
    GameData::Vibration(0);
    // Reading Prefs directly shows that the setters store at once and under these keys.
    EXPECT_EQ(pl::Prefs::getInt("LevelNo"), 12);
    EXPECT_EQ(pl::Prefs::getInt("Vibration"), 0);
}

TEST_F(LevelOrderTest, ShuffleBagDrawsEachIndexOncePerCycleThenRefills) {
    SequenceRandom bag;
    bag.InitilizeRandom(5);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(bag.getSequenceRandom());
        EXPECT_TRUE(bag.Rand.empty());
        // Sorting removes the random order, so a repeated or skipped index shows up as a
        // difference.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4})) << "cycle " << cycle;
    }
    // The bag is empty after fifteen draws, so this draw first refills it with five and then takes
    // one, leaving four. The refill length stays at 5.
    bag.getSequenceRandom();
    EXPECT_EQ(bag.Rand.size(), 4u);
    EXPECT_EQ(bag.initlength, 5);
}

}  // namespace
