/*
 * Fills the analytics log beyond what it keeps in memory and checks that recordsSince() still
 * counts from the first record ever appended, not from the oldest one kept.
 */
#include "platform/desktop/AnalyticsLog.h"

#include <gtest/gtest.h>

#include "platform/core/Reset.h"

namespace pl {
namespace {

TEST(AnalyticsLog, RecordsSinceACountStayFoundAfterMemoryHasDroppedTheOldest) {
    Reset::all();
    for (int i = 0; i < 5000; ++i) {
        Json::Value r = AnalyticsLog::record("test", "event", "n");
        r["i"] = i;
        AnalyticsLog::append(r);
    }
    const std::uint64_t mark = AnalyticsLog::appendedCount();
    EXPECT_EQ(mark, 5000u);
    EXPECT_LT(AnalyticsLog::records().size(), 5000u);
    AnalyticsLog::append(AnalyticsLog::record("test", "event", "after"));
    const auto since = AnalyticsLog::recordsSince(mark);
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0].value("name", ""), "after");
    // Of the 5001 records, those at positions 4998, 4999 and 5000 remain, hence 3.
    EXPECT_EQ(AnalyticsLog::recordsSince(4998).size(), 3u);
    EXPECT_EQ(AnalyticsLog::recordsSince(0).size(), AnalyticsLog::records().size());
    Reset::all();
}

}  // namespace
}  // namespace pl
