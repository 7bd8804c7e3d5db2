#include "tools/ReportGates.h"

#include <cstdio>
#include <optional>

#include "content/data/GameSceneSettings.h"
#include "monetization/ads/AdsRemoteSettings.h"
#include "platform/json/Json.h"
#include "tools/LogLine.h"

namespace content {
namespace {

constexpr const char* kInterstitialGate = "Interstitial gate";
constexpr const char* kAppOpenGate = "App-open gate";

bool isAdShow(const pl::Json::Value& line) {
    const std::string service = lineText(line, "service"), name = lineText(line, "name");
    return lineText(line, "kind") == "call" && (service == "max" || service == "admob") &&
           (name == "show" || name == "showInterstitial" || name == "showRewardedAd" || name == "showAppOpenAd");
}

bool isClose(const pl::Json::Value& line) {
    const std::string name = lineText(line, "name");
    return lineText(line, "kind") == "event" && (name == "hidden" || name == "fullScreenClosed");
}

/// Seconds the ad shown at `show` covered the app: until its network closed that format.
double coveredFor(const std::vector<pl::Json::Value>& log, size_t show) {
    for (size_t i = show + 1; i < log.size(); ++i)
        if (isClose(log[i]) && lineText(log[i], "service") == lineText(log[show], "service") &&
            lineText(log[i], "format") == lineText(log[show], "format"))
            return lineTime(log[i]) - lineTime(log[show]);
    return 0;
}

/// NextInterstitialDelay of the remote settings report, when `line` is one.
std::optional<double> reportedDelay(const pl::Json::Value& line) {
    if (lineText(line, "service") != "appmetrica" || lineText(line, "name") != "Monetization") return std::nullopt;
    pl::Json::Value params;
    if (!pl::Json::parse(lineText(line, "params"), params) || !params.contains("RemoteSettings")) return std::nullopt;
    const pl::Json::Value& settings = params["RemoteSettings"];
    if (!settings.is_object() || !settings.contains("NextInterstitialDelay") ||
        !settings["NextInterstitialDelay"].is_number())
        return std::nullopt;
    return settings["NextInterstitialDelay"].get<double>();
}

TimeSpan span(const char* gate, const std::vector<pl::Json::Value>& log, size_t show, double gap,
              const std::string& gapSource) {
    const double covered = coveredFor(log, show);
    char label[64], detail[400];
    std::snprintf(label, sizeof label, "closed %.0f s", gap);
    std::snprintf(detail, sizeof detail,
                  "%s closed by the %s call at line %zu: %.0f s of game clock (%s), plus %.2f s the ad covered the "
                  "app while game time stood still",
                  gate, lineText(log[show], "name").c_str(), show + 1, gap, gapSource.c_str(), covered);
    return {gate, lineTime(log[show]), lineTime(log[show]) + gap + covered, show, label, detail, SpanTone::Wait};
}

}  // namespace

PacingFacts gamePacingFacts(const std::filesystem::path& assetDir) {
    PacingFacts facts;
    facts.interstitialDelay = AdsRemoteSettings{}.NextInterstitialDelay;
    GameSceneSettings game;
    if (!pl::Settings::readFile(assetDir / "scenes" / "game.json", game)) return facts;
    facts.appOpenDelay = game.Ads.AdsManager.NextAppOpenDelay;
    facts.appOpenAfterAd = game.Ads.RemoteShowAds.ShowAppOpen_AfterAd;
    return facts;
}

std::vector<TimeSpan> pacingSpans(const std::vector<pl::Json::Value>& log, const PacingFacts& facts) {
    std::vector<TimeSpan> spans;
    double interstitialDelay = facts.interstitialDelay;
    std::string delaySource = "NextInterstitialDelay's default";
    const std::string appOpenSource = "NextAppOpenDelay of the game scene";
    for (size_t i = 0; i < log.size(); ++i) {
        if (const auto delay = reportedDelay(log[i])) {
            interstitialDelay = *delay;
            delaySource = "NextInterstitialDelay of the remote settings report at line " + std::to_string(i + 1) +
                          "; the level's delay table may set another";
        }
        if (!isAdShow(log[i])) continue;
        const std::string format = lineText(log[i], "format");
        if (format == "AppOpen") {
            spans.push_back(span(kAppOpenGate, log, i, facts.appOpenDelay, appOpenSource));
        } else if (format == "Interstitial" || format == "Rewarded") {
            spans.push_back(span(kInterstitialGate, log, i, interstitialDelay, delaySource));
            if (!facts.appOpenAfterAd) spans.push_back(span(kAppOpenGate, log, i, facts.appOpenDelay, appOpenSource));
        }
    }
    return spans;
}

}  // namespace content
