// A scenario's stored state is written through the store, each value with the type its JSON has, so the
// game reads "LevelNo" 5 as the int a returning player's phone holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"
#include "tools/ScenarioState.h"

namespace {

using Entry = pl::Prefs::Entry;

TEST(ScenarioState, EachValueIsStoredWithTheTypeOfItsJson) {
    const auto dir = pltest::makeTempDir("scenario-state");
    const content::StoredValues values = {{"LevelNo", 5}, {"Volume", 0.5}, {"Name", "5"}};
    ASSERT_TRUE(content::writeStoredValues(dir, values));
    ASSERT_TRUE(pl::Prefs::open(dir));
    EXPECT_EQ(pl::Prefs::all(), (std::vector<Entry>{{"LevelNo", Entry::Type::Int, "5"},
                                                    {"Name", Entry::Type::String, "5"},
                                                    {"Volume", Entry::Type::Float, "0.5"}}));
    EXPECT_TRUE(pl::Prefs::close());
    std::filesystem::remove_all(dir);
}

TEST(ScenarioState, NoValuesLeaveTheFolderAsAFreshInstallHasIt) {
    const auto dir = pltest::makeTempDir("scenario-state");
    ASSERT_TRUE(content::writeStoredValues(dir, {}));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
