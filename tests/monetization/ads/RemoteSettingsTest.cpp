/*
 * Checks how the remote ad settings are read from the preferences, shared and written back. The
 * first call to RemoteSettings parses the stored text, or stores the defaults when there is none,
 * and later calls return the same record. A test must therefore put its text into the preferences
 * before that first call. SetRemoteSettings overwrites the shared record in place and stores its
 * JSON.
 */
#include <gtest/gtest.h>

#include "monetization/ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

// Compared as whole text, so the order of the fields counts as well as their values.
constexpr const char* kDefaultsJson =
    R"({"ShowInternetPopup":true,"NextInterstitialDelay":10,"ShowAdMob":false,"FirstAdLvlsSkip":5,)"
    R"("ShowCollapsable":false,"MultiHit":false,"ShowLevelComplete":false,"ShowAppleCharacter":false,"HeelIndex1":0})";

class RemoteSettingsTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drops what the set-up logged, so the tests can compare the complete list of recent
        // lines.
        pl::Log::clearRecent();
    }
};

TEST_F(RemoteSettingsTest, AFreshInstallGetsTheDefaultsAndStoresTheirJson) {
    AdsRemoteSettings& settings = AdsManager::RemoteSettings();
    EXPECT_TRUE(settings.ShowInternetPopup);
    EXPECT_EQ(settings.NextInterstitialDelay, 10);
    EXPECT_EQ(settings.FirstAdLvlsSkip, 5);
    EXPECT_EQ(pl::Prefs::getString("RemoteValues"), kDefaultsJson);
    EXPECT_EQ(pl::Log::recent(), std::vector<std::string>{std::string("Local RemoteValues : ") + kDefaultsJson});
    EXPECT_EQ(&AdsManager::RemoteSettings(), &settings) << "every caller shares one record";
}

TEST_F(RemoteSettingsTest, AStoredTextIsReadByNameWithDefaultsForMissingKeys) {
    // One key is unknown and most fields are missing: the first is ignored and the others keep
    // their defaults. The stored text is not rewritten to fill the gaps.
    const std::string stored = R"({"HeelIndex1":2,"Unknown":7,"ShowAdMob":true})";
    pl::Prefs::setString("RemoteValues", stored);
    const AdsRemoteSettings& settings = AdsManager::RemoteSettings();
    EXPECT_EQ(settings.HeelIndex1, 2);
    EXPECT_TRUE(settings.ShowAdMob);
    EXPECT_EQ(settings.NextInterstitialDelay, 10);
    EXPECT_EQ(pl::Log::recent(), std::vector<std::string>{"Local RemoteValues : " + stored});
    EXPECT_EQ(pl::Prefs::getString("RemoteValues"), stored);
}

TEST_F(RemoteSettingsTest, AnUnreadableStoredTextLeavesTheDefaultsWithOneLine) {
    // A cut-off object, an object whose only field has the wrong type, and an array. The middle
    // one counts as unreadable as a whole, while a wrong type among good fields, as in the next
    // test, costs just that field.
    for (const std::string stored : {"{\"HeelIndex1\":", R"({"HeelIndex1":"two"})", "[]"}) {
        // Without the reset the record parsed in the previous pass would still be in force and the
        // new text would not be read.
        pl::Reset::all();
        pl::Log::clearRecent();
        pl::Prefs::setString("RemoteValues", stored);
        EXPECT_EQ(AdsManager::RemoteSettings().HeelIndex1, 0) << stored;
        EXPECT_TRUE(AdsManager::RemoteSettings().ShowInternetPopup);
        // RemoteSettings was called twice by now, so a single line also shows that the text is
        // parsed once.
        ASSERT_EQ(pl::Log::recent().size(), 1u);
        EXPECT_EQ(pl::Log::recent()[0].rfind("Local RemoteValues unreadable, defaults in force : ", 0), 0u)
            << pl::Log::recent()[0];
        EXPECT_EQ(pl::Prefs::getString("RemoteValues"), stored) << "kept for the next remote write";
    }
}

TEST_F(RemoteSettingsTest, AMistypedStoredFieldKeepsItsDefaultWithOneLineAndTheOthersAreRead) {
    // The number is written as a string, "1", and is not converted: the field stays at 0 while its
    // neighbours are read.
    const std::string stored = R"({"ShowLevelComplete":true,"HeelIndex1":"1","NextInterstitialDelay":20})";
    pl::Prefs::setString("RemoteValues", stored);
    const AdsRemoteSettings& settings = AdsManager::RemoteSettings();
    EXPECT_TRUE(settings.ShowLevelComplete);
    EXPECT_EQ(settings.NextInterstitialDelay, 20);
    EXPECT_EQ(settings.HeelIndex1, 0);
    EXPECT_EQ(pl::Log::recent(), (std::vector<std::string>{
                                     "Local RemoteValues : " + stored,
                                     "Local RemoteValues default kept : $.HeelIndex1: expected integer, got string",
                                 }));
    EXPECT_EQ(pl::Prefs::getString("RemoteValues"), stored);
}

TEST_F(RemoteSettingsTest, WritingReplacesTheSharedRecordAndStoresIt) {
    AdsRemoteSettings& held = AdsManager::RemoteSettings();
    // Changing the record through the reference does not store it; the preferences still hold the
    // defaults.
    held.NextInterstitialDelay = 25;  // in memory only
    EXPECT_EQ(pl::Prefs::getString("RemoteValues"), kDefaultsJson);

    // Starts from default values, so writing it also takes the delay from 25 back to 10: the
    // record is replaced, not merged.
    AdsRemoteSettings cloud;
    cloud.MultiHit = true;
    cloud.HeelIndex1 = 1;
    AdsManager::SetRemoteSettings(cloud);
    EXPECT_TRUE(held.MultiHit) << "a reference taken earlier sees the new values";
    EXPECT_EQ(held.NextInterstitialDelay, 10);
    const std::string json = pl::Prefs::getString("RemoteValues");
    EXPECT_NE(json.find(R"("MultiHit":true)"), std::string::npos);
    EXPECT_EQ(pl::Log::recent().back(), "Cloud RemoteValues : " + json);
}

}  // namespace
