// --validate-levels plays from a fresh state and leaves the player's stored progress as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

TEST(ValidateLevelsRun, EveryTemplateWinsAndStoredProgressStaysAsItWas) {
    const auto dir = pltest::makeTempDir("validate");
    ASSERT_TRUE(pl::Prefs::open(dir));
    pl::Prefs::setInt("LevelNo", 5);
    pl::Prefs::close();

    app::Options o;
    o.headless = true;
    o.validateLevels = true;
    o.dataDir = dir;
    EXPECT_EQ(app::run(o), 0);

    ASSERT_TRUE(pl::Prefs::open(dir));
    const auto all = pl::Prefs::all();
    pl::Prefs::close();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, "LevelNo");
    EXPECT_EQ(all[0].value, "5");
    std::filesystem::remove_all(dir);
}

}  // namespace
