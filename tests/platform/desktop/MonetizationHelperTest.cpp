/*
 * Calls the helper's static functions and checks what they leave in the fixture's data directory:
 * a text log and a file holding the advertising id. The device profile decides whether there is an
 * id at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/MonetizationHelperFiles.h"
#include "platform/services/MonetizationHelper.h"
#include "support/EngineFixture.h"

namespace {

using Helper = pl::MonetizationHelper;

class MonetizationHelperTest : public pltest::EngineFixture {
protected:
    // Reads the whole log at once; a log that cannot be opened gives an empty string.
    std::string logText() {
        std::ifstream in(dataDir() / pl::MonetizationHelperFiles::kLog);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(MonetizationHelperTest, EachCallIsOneLineWithItsLevelAndTheMessageAsGiven) {
    Helper::logMessage("Ads v3.0.0 Initialized");
    Helper::logWarning("no fill");
    // The line break must come out as a backslash and an n, or one call would span two log lines.
    Helper::logError("first\nsecond");
    EXPECT_EQ(logText(),
              "I/QMMonetization: Ads v3.0.0 Initialized\n"
              "W/QMMonetization: no fill\n"
              "E/QMMonetization: first\\nsecond\n");
}

TEST_F(MonetizationHelperTest, AdvertisingIdIsStableAcrossLaunchesAndKeptOutOfThePrefs) {
    const auto first = Helper::getAdvertisingId();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 36u);
    // In the 8-4-4-4-12 layout of a UUID, index 14 opens the third group (8+1+4+1) and holds the
    // version digit, 4 for a random one.
    EXPECT_EQ((*first)[14], '4');
    EXPECT_EQ(Helper::getAdvertisingId(), first);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / pl::MonetizationHelperFiles::kAdvertisingId));
    EXPECT_EQ(std::filesystem::status(dataDir() / pl::MonetizationHelperFiles::kAdvertisingId).permissions() &
                  std::filesystem::perms::group_all,
              std::filesystem::perms::none);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.sqlite"));
}

TEST_F(MonetizationHelperTest, AdvertisingIdIsRenewedWhenItsFileIsDamaged) {
    std::ofstream(dataDir() / pl::MonetizationHelperFiles::kAdvertisingId) << "not-an-id\n";
    const auto id = Helper::getAdvertisingId();
    ASSERT_TRUE(id);
    EXPECT_NE(*id, "not-an-id");
    // The replacement has to stick: a second call returns the same id, not another new one.
    EXPECT_EQ(Helper::getAdvertisingId(), id);
}

TEST_F(MonetizationHelperTest, NoAdvertisingIdWhenTheDeviceWithholdsIt) {
    pl::DeviceProfile p;
    p.advertisingIdPresent = false;
    pl::DeviceProfile::setCurrent(p);
    EXPECT_FALSE(Helper::getAdvertisingId());
    // Withholding the id also means that none is made and stored.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / pl::MonetizationHelperFiles::kAdvertisingId));
}

}  // namespace
