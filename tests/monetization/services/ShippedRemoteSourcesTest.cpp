// The shipped profiles that turn AdMob or the collapsible banner on do so through their remote source.
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Application.h"
#include "platform/desktop/ServiceWorker.h"

namespace {

class ShippedRemoteSourcesTest : public pltest::MonetizationFixture {};

TEST_F(ShippedRemoteSourcesTest, AdmobOnAndCollapsibleOnTurnTheirRemoteSettingOn) {
    struct Case {
        const char* profile;
        bool showAdMob, showCollapsable;
    };
    const Case cases[] = {
        {"default.json", false, false}, {"admob-on.json", true, false}, {"collapsible-on.json", false, true}};
    // Each profile gets its own launch, since a dispatcher and a config kept from the profile
    // before could hide what the next one sets.
    for (const auto& c : cases) {
        pl::DeviceProfile profile;
        ASSERT_TRUE(pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles" / c.profile, profile));
        // Drops the simulated Firebase delay, so the result depends on the ten rounds below and
        // not on how long a fetch takes.
        profile.firebaseLatencySeconds = 0;
        pl::DeviceProfile::setCurrent(profile);
        ThreadDispatcher::Initialize();
        FirebaseManager::Initialize(true);
        // A round waits for the service workers and then runs a frame, so a callback delivered in
        // that frame can start more work for the next round to wait for.
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(pl::ServiceWorker::waitAllIdle());
            runFrames(1);
        }
        // default.json expects both flags off, which a config that never arrived might also show;
        // this check tells the two apart.
        ASSERT_TRUE(FirebaseManager::isConfigReady) << c.profile;
        EXPECT_EQ(AdsManager::RemoteSettings().ShowAdMob, c.showAdMob) << c.profile;
        EXPECT_EQ(AdsManager::RemoteSettings().ShowCollapsable, c.showCollapsable) << c.profile;
        relaunch();
    }
}

}  // namespace
