// A headless autoplay run whose remote source turns collapsible banners on: the services log shows the
// AdMob banner asked collapsible at the bottom, the MAX banner taking over each time it loads, and the
// AdMob banner coming back on each AdMob load, and never both banners on screen at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/core/Application.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/json/Json.h"
#include "support/EngineFixture.h"

namespace {

std::vector<pl::Json::Value> banners(const std::filesystem::path& log) {
    std::vector<pl::Json::Value> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        pl::Json::Value r = pl::Json::Value::parse(line);
        const std::string service = r["service"];
        const bool banner = r.value("format", "") == "Banner" || r.value("name", "") == "createBannerView";
        const bool coverClosed = r.value("name", "") == "hidden";  // a full-screen ad gave the app back
        if ((service == "admob" || service == "max") && (banner || coverClosed)) out.push_back(r);
    }
    return out;
}

bool is(const pl::Json::Value& r, const char* service, const char* name) {
    return r.value("service", "") == service && r.value("name", "") == name;
}

/// The first record at or after `from` that answers `match`; the size when none does.
template <class Match>
size_t find(const std::vector<pl::Json::Value>& log, size_t from, Match match) {
    for (size_t i = from; i < log.size(); ++i)
        if (match(log[i])) return i;
    return log.size();
}

TEST(CollapsibleHandOverRun, TheAdmobBannerStandsAtTheBottomMaxTakesOverOnLoadAndAdmobComesBackOnItsLoad) {
    const auto dir = pltest::makeTempDir("collapsible");
    app::Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 40;  // past MAX banner refreshes until an AdMob refresh finds its banner handed over
    o.fixedDt = 0.02f;
    o.seed = 1;
    o.dataDir = dir;
    // MAX's banner takes 1.5 s to answer, so AdMob's refreshes land while MAX's has taken over.
    o.profile = dir / "collapsible-slow-max.json";
    std::ofstream(o.profile) << R"({"firebase": {"remoteSource": "remote/collapsible-on.json"},
                                    "ads": {"max": {"banner": {"latency": 1.5}}}})";
    ASSERT_EQ(app::run(o), 0);
    const auto log = banners(dir / pl::AnalyticsLog::kFile);

    const size_t request = find(log, 0, [](const auto& r) { return is(r, "admob", "loadBanner"); });
    ASSERT_LT(request, log.size());
    EXPECT_EQ(log[request]["extras"]["collapsible"], "bottom");
    ASSERT_TRUE(is(log[request - 1], "admob", "createBannerView"));
    EXPECT_EQ(log[request - 1].value("position", -1), 1) << "at the bottom";

    const auto loaded = [](const char* service) {
        return
            [service](const pl::Json::Value& r) { return is(r, service, "loaded") && r.value("kind", "") == "event"; };
    };
    const auto call = [](const pl::Json::Value& r) { return r.value("kind", "") == "call"; };
    const size_t maxLoad = find(log, request, loaded("max"));
    ASSERT_LT(maxLoad, log.size()) << "a MAX banner load after AdMob's request";
    const size_t hide = find(log, maxLoad, call);
    ASSERT_LT(hide + 1, log.size());
    EXPECT_TRUE(is(log[hide], "admob", "hideBanner"));
    EXPECT_TRUE(is(log[hide + 1], "max", "showBanner")) << "MAX takes over";

    // An AdMob load that finds its banner handed over (hidden, not wanted since) brings it back: in the
    // frame of the load, or as the app comes back when a full-screen ad held the main thread's queue.
    size_t comebacks = 0;
    bool handedOver = false;
    for (size_t i = hide; i < log.size(); ++i) {
        const auto& r = log[i];
        if (is(r, "admob", "hideBanner")) handedOver = true;
        if (is(r, "admob", "showBanner")) handedOver = false;
        if (!handedOver || !loaded("admob")(r)) continue;
        const size_t maxHidden = find(log, i, call);
        ASSERT_LT(maxHidden + 1, log.size());
        EXPECT_TRUE(is(log[maxHidden], "max", "hideBanner")) << "record " << maxHidden << ": MAX's goes first";
        const size_t back = maxHidden + 1;
        EXPECT_TRUE(is(log[back], "admob", "showBanner")) << "record " << back;
        const int at = log[back]["frame"];
        const auto closedThen = [at](const pl::Json::Value& c) {
            return c.value("name", "") == "hidden" && c.value("frame", 0) >= at && c.value("frame", 0) <= at + 1;
        };
        comebacks += at == r["frame"] || find(log, back, closedThen) < log.size();
    }
    EXPECT_GE(comebacks, 1u) << "on the load itself or as the app comes back, not at the next level";

    // One banner at a time: each network's banner is on screen from its show (AdMob's also from a new view,
    // which shows once loaded) to its hide or destroy.
    bool maxUp = false, admobUp = false;
    for (size_t i = 0; i < log.size(); ++i) {
        const auto& r = log[i];
        if (!call(r)) continue;
        const std::string name = r["name"];
        bool& up = r["service"] == "max" ? maxUp : admobUp;
        if (name == "showBanner" || name == "createBannerView") up = true;
        if (name == "hideBanner" || name == "destroyBanner" || name == "destroyBannerView") up = false;
        EXPECT_FALSE(maxUp && admobUp) << "both banners shown at record " << i << ": " << r.dump();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
