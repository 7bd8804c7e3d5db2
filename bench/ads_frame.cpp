// The game scene's frame with advertising against the same frame without it.
//  ads_frame  engine.runFrame() of the game scene with the ads manager and its MAX adapter initialised,
//             the banner on screen, and once a second the batch of SDK callbacks a banner refresh
//             brings (loaded, revenue paid) handed through the dispatcher, with the services-log lines
//             they write; against the same scene with the ads objects inactive, the banner hidden and
//             no callbacks.
#include <cstdio>
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/AppLovinMax.h"
#include "platform/store/Prefs.h"
#include "support/HeadlessGame.h"
#include "support/Ratio.h"

namespace {

constexpr float kDt = 0.02f;
/// One batch a second of play: already thirty times the banner's refresh rate.
constexpr int kFramesPerBatch = 50;

/// What the MAX SDK delivers for a refreshed banner, on the calling thread here.
void sdkCallbacks(const std::string& unit) {
    static const pl::MaxAdInfo info{0.0005, "AppLovin", "max-banner-0001"};
    pl::AppLovinMax::banner().loaded.emit(unit, info);
    pl::AppLovinMax::banner().revenuePaid.emit(unit, info);
}

}  // namespace

int main() {
    pl::Application::setHeadless(true);
    const auto data = std::filesystem::temp_directory_path() / "punchline-bench-ads";
    std::filesystem::remove_all(data);
    pl::Application::setDataDirectory(data);
    bench::GameAssets assets;
    if (!assets.read("ads_frame")) return 2;
    if (const pl::OpenResult opened = pl::Prefs::open(data); !opened) {
        std::fprintf(stderr, "ads_frame: %s\n", opened.message.c_str());
        return 2;
    }
    bench::HeadlessGame game(assets,
                             "Levels/" + std::filesystem::path(assets.levels.levels.front().file).stem().string(), kDt);
    if (!game.built()) return 2;
    pl::Engine& engine = game.engine();

    AdsManager& ads = *AdsManager::Instance;
    AdNetworkAppLovin& max = *ads.Applovin;
    ads.MaxShouldInitialize();
    max.Initialize();
    ads.ShowBanner();
    engine.runFor(2);
    if (!max.isInitialized || !max.bannerLoaded) {
        std::fprintf(stderr, "ads_frame: the MAX banner did not load\n");
        return 2;
    }

    // The sides switch over at the start of each measured stretch (inside its warm-up).
    pl::GameObject& adsObjects = ads.gameObject();
    bool adsOn = true;
    int frames = 0;
    auto setAds = [&](bool on) {
        if (adsOn == on) return;
        adsOn = on;
        adsObjects.setActive(on);
        on ? ads.ShowBanner() : pl::AppLovinMax::hideBanner(max.BannerID);
    };
    const bool ok = bench::compare(
        "ads_frame",
        [&] {
            setAds(true);
            if (++frames % kFramesPerBatch == 0) sdkCallbacks(max.BannerID);
            engine.runFrame();
        },
        [&] {
            setAds(false);
            engine.runFrame();
        },
        1.10);
    engine.unloadAll();
    pl::Prefs::close();
    std::filesystem::remove_all(data);
    return ok ? 0 : 1;
}
