/*
 * Checks the statistics and the table behind a lab's results. Session metrics are written as CSV
 * lines, read back into rows, and handed with the lab's JSON description to labResults, which
 * gives a mean with an interval for each configuration and a paired difference between them. The
 * quantile and the interval are checked alone first, against known values. The last test covers
 * the line format itself, with damaged lines that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/tools/lab/LabResults.h"
#include "content/tools/lab/LabStats.h"
#include "content/tools/lab/LabTable.h"
#include "platform/store/Json.h"

namespace {

TEST(LabStatsTest, TheTQuantileMatchesTheTablesOnBothSidesOfItsExpansion) {
    // Critical values of a two-sided 95 % interval. The neighbours 30 and 31 would show a jump
    // between two ways of computing the value, and 100000 degrees of freedom is close to the
    // normal 1.96.
    const struct {
        int df;
        double t;
    } known[] = {{1, 12.7062}, {9, 2.2622}, {30, 2.0423}, {31, 2.0395}, {40, 2.0211}, {60, 2.0003}, {120, 1.9799}, {100000, 1.96}};
    for (const auto& k : known) EXPECT_NEAR(content::tQuantile975(k.df), k.t, 1e-4) << k.df;
}

TEST(LabStatsTest, AMeanIntervalIsTheTInterval) {
    const content::LabInterval i = content::meanInterval({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_EQ(i.n, 8);
    EXPECT_DOUBLE_EQ(i.mean, 5);
    // The squared distances from the mean 5 add up to 32, divided by n - 1 = 7 and not by 8.
    EXPECT_NEAR(i.sd, std::sqrt(32.0 / 7), 1e-12);
    // Half the width is t times sd / sqrt(n), with t taken at 7 degrees of freedom: 2.3646 * 2.138
    // / 2.828 is about 1.787.
    EXPECT_NEAR(i.high - i.mean, 2.3646 * std::sqrt(32.0 / 7) / std::sqrt(8.0), 1e-4);
    EXPECT_EQ(content::meanInterval({3}).low, 3) << "one value: no spread to speak of";
}

content::LabSessionMetrics session(double seconds, int interstitials, double adSeconds) {
    content::LabSessionMetrics m;
    m.seconds = seconds;
    // This cell is the one the table names impressions_max_Interstitial, as the read-back test
    // below shows.
    m.impressions[0][2] = interstitials;
    m.adSeconds = adSeconds;
    m.requests = 4;
    return m;
}

// Players differ a lot from each other, the configuration adds exactly one interstitial per session to
// each: the unpaired intervals overlap, the paired difference is exactly one with no spread.
TEST(LabResultsTest, DifferencesArePairedByPlayerAndRatiosTakenPerPlayer) {
    const pl::Json::Value description = pl::Json::Value::parse(
        R"({"lab":"t","seed":1,"players":3,"configurations":[{"name":"base","remote":{}},{"name":"more","remote":{}}],
            "population":[{"name":"default","weight":1,"profile":"default","state":{}}]})");
    const std::vector<std::string> names = {"base", "more"};
    std::vector<content::LabRow> rows;
    // The interstitials per session of the three players under the first configuration. Their
    // spread of 5 gives a t interval of about 12.4 on each side, far wider than the step of 1
    // between configurations.
    const int base[] = {0, 5, 10};
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 2; ++c)
            for (int s = 1; s <= 2; ++s) {
                // Player p's two sessions: 60 s and 180 s, so per-player ad seconds per minute is sum/sum.
                const auto m = session(s == 1 ? 60 : 180, base[p] + c, s == 1 ? 4 : 0);
                content::LabRow row;
                // Each row takes the trip through CSV text, so the results are computed from what
                // can be read back. The configuration is written by name and found again through
                // names.
                ASSERT_TRUE(content::parseLabCsvRow(content::labCsvRow({p, c, s}, names[static_cast<size_t>(c)], "default", true, m), names, row));
                rows.push_back(row);
            }
    const content::LabResults r = content::labResults(description, rows);
    EXPECT_EQ(r.players, 3);
    EXPECT_EQ(r.sessions, (std::vector<int>{6, 6}));
    const content::LabMetric& inter = r.metrics[0];
    // Metrics are picked by position, so the key is asserted first; a changed order stops the test
    // here instead of comparing the wrong numbers.
    ASSERT_EQ(inter.key, "interstitials_per_session");
    EXPECT_DOUBLE_EQ(inter.configurations[0].mean, 5);
    EXPECT_DOUBLE_EQ(inter.configurations[1].mean, 6);
    EXPECT_LT(inter.configurations[1].low, inter.configurations[0].high);
    EXPECT_DOUBLE_EQ(inter.differences[1].mean, 1);
    // The players' differences are 1 - 0, 6 - 5 and 11 - 10, all 1, so the interval shrinks to a
    // point.
    EXPECT_DOUBLE_EQ(inter.differences[1].low, 1);
    EXPECT_DOUBLE_EQ(inter.differences[1].high, 1);
    const content::LabMetric& perMinute = r.metrics[1];
    ASSERT_EQ(perMinute.key, "ad_seconds_per_minute");
    EXPECT_DOUBLE_EQ(perMinute.configurations[0].mean, 1.0) << "4 s over 4 minutes, not the mean of 4 and 0";
    const content::LabMetric& first = r.metrics[2];
    // A player without a value is left out of n; counting the player as 0 would pull the mean
    // down.
    EXPECT_EQ(first.configurations[0].n, 0) << "no interstitial came on screen, so no player has a value";
}

TEST(LabTableTest, ARowReadsBackAndOnlyRowsThisProgramWritesRead) {
    content::LabSessionMetrics m = session(61.25, 2, 10.04);
    m.firstInterstitialSeconds = 14.98;
    m.refused = {{"gate closed", 2}, {"nothing loaded", 1}};
    const std::vector<std::string> names = {"a", "b"};
    const std::string line = content::labCsvRow({7, 1, 2}, "b", "eea", false, m);
    content::LabRow row;
    ASSERT_TRUE(content::parseLabCsvRow(line, names, row));
    EXPECT_EQ(row.key, (content::LabRowKey{7, 1, 2}));
    EXPECT_EQ(row.phone, "eea");
    EXPECT_EQ(row.values.at("complete"), 0);
    EXPECT_EQ(row.values.at("seconds"), 61.25);
    EXPECT_EQ(row.values.at("impressions_max_Interstitial"), 2);
    // The total adds up the reasons, 2 + 1, while row.refused keeps them apart.
    EXPECT_EQ(row.values.at("refused"), 3);
    EXPECT_EQ(row.refused, m.refused);
    // Three kinds of damage: a line cut short at the end, a configuration "c" that is not in
    // names, and a player field that is no number. The second one relies on the line starting with
    // "7,b".
    for (const std::string& bad : {line.substr(0, line.size() - 3), "7,c" + line.substr(3), std::string("x") + line})
        EXPECT_FALSE(content::parseLabCsvRow(bad, names, row)) << bad;
    const std::string header = content::labCsvHeader();
    // Equal comma counts catch a column added to the header but not to the rows, or the other way
    // round.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(line.begin(), line.end(), ','));
}

}  // namespace
