/*
 * Checks a device profile's scripted answers and picks the outcome of a numbered ad load. The
 * check walks the sections in a fixed order through one Checker, which keeps the first mismatch
 * and passes over later ones, so the caller gets a single failure with its full path.
 */
#include "platform/services/ServiceScripts.h"

#include <algorithm>
#include <initializer_list>

namespace pl {
namespace {

class Checker {
public:
    explicit Checker(std::string_view root) : root_(root) {}
    JsonResult result;

    void atLeast(const std::string& path, double value, double low, const char* what) {
        // Written as a negated >= so that NaN, which fails the comparison, is rejected too.
        if (result && !(value >= low)) result = Json::mismatch(root_ + path, what, Json::Value(value));
    }
    void oneOf(const std::string& path, const std::string& value, std::initializer_list<const char*> names) {
        if (!result) return;
        // The message grows during the search: "ok" for .review.request ends with "one of success,
        // error".
        std::string expected = "one of";
        bool first = true;
        for (const char* n : names) {
            if (value == n) return;
            expected += std::string(first ? " " : ", ") + n;
            first = false;
        }
        result = Json::mismatch(root_ + path, expected, Json::Value(value));
    }
    void seconds(const std::string& path, double value) { atLeast(path, value, 0, "seconds >= 0"); }

    void format(const std::string& path, const AdFormatScript& f) {
        // An empty list leaves the loop below nothing to test, so it is refused here.
        if (result && f.fill.empty()) result = Json::mismatch(root_ + path + ".fill", "at least one outcome", Json::Value::array());
        for (size_t i = 0; i < f.fill.size(); ++i)
            oneOf(path + ".fill[" + std::to_string(i) + "]", f.fill[i], {"fill", "nofill", "error"});
        seconds(path + ".latency", f.latency);
        atLeast(path + ".revenue", f.revenue, 0, "USD >= 0");
        seconds(path + ".timeOnAd", f.timeOnAd);
    }
    void network(const std::string& path, const AdNetworkScript& n) {
        seconds(path + ".initLatency", n.initLatency);
        format(path + ".banner", n.banner);
        format(path + ".mrec", n.mrec);
        format(path + ".interstitial", n.interstitial);
        format(path + ".rewarded", n.rewarded);
        format(path + ".appOpen", n.appOpen);
    }

private:
    std::string root_;
};

}  // namespace

AdLoadOutcome AdFormatScript::outcome(size_t index) const {
    // Must come first: for an empty list, size() - 1 below would wrap around.
    if (fill.empty()) return AdLoadOutcome::Fill;
    // With {"nofill", "fill"}, index 0 gives NoFill, and index 5 is cut to 1, which gives Fill.
    const std::string& name = fill[std::min(index, fill.size() - 1)];
    // A name other than these two counts as Fill.
    return name == "nofill" ? AdLoadOutcome::NoFill : name == "error" ? AdLoadOutcome::Error : AdLoadOutcome::Fill;
}

JsonResult ServiceScripts::check(std::string_view path) const {
    Checker c(path);
    c.atLeast(".ads.bannerRefreshInterval", ads.bannerRefreshInterval, 1, "seconds >= 1");
    // Paths grow on the way down: a bad second banner outcome is named $.ads.max.banner.fill[1]
    // under the default root.
    c.network(".ads.max", ads.max);
    c.network(".ads.admob", ads.admob);
    c.oneOf(".consent.region", consent.region, {"EEA", "Other"});
    c.seconds(".consent.updateLatency", consent.updateLatency);
    c.oneOf(".consent.update", consent.update, {"answer", "error", "silent"});
    c.seconds(".consent.timeOnForm", consent.timeOnForm);
    // An empty text passes, as it holds no other character. Testing c.result first keeps an
    // earlier failure from being overwritten.
    if (c.result && consent.purposeConsents.find_first_not_of("01") != std::string::npos)
        c.result = Json::mismatch(std::string(path) + ".consent.purposeConsents", "a text of '0' and '1'",
                                  Json::Value(consent.purposeConsents));
    if (c.result && consent.gdprApplies != 0 && consent.gdprApplies != 1)
        c.result = Json::mismatch(std::string(path) + ".consent.gdprApplies", "0 or 1", Json::Value(consent.gdprApplies));
    c.oneOf(".review.request", review.request, {"success", "error"});
    c.oneOf(".review.launch", review.launch, {"success", "error"});
    c.seconds(".review.latency", review.latency);
    c.seconds(".review.coverTime", review.coverTime);
    c.oneOf(".wifiPicker.outcome", wifiPicker.outcome, {"opens", "fails"});
    c.seconds(".wifiPicker.coverTime", wifiPicker.coverTime);
    c.atLeast(".memoryMB", memoryMB, 1, "megabytes >= 1");
    c.atLeast(".screenWidthDp", screenWidthDp, 100, "dp >= 100");
    return c.result;
}

}  // namespace pl
