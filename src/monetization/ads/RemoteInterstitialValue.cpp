/*
 * Fetches a table of levels and delays from the remote configuration and sets the shared
 * NextInterstitialDelay from the row that fits the given level.
 */
#include "monetization/ads/RemoteInterstitialValue.h"

#include <vector>

#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"

namespace {
const bool kRemoteInterstitialValueReset = pl::Reset::add([] {
    RemoteInterstitialValue::instance.reset();
    RemoteInterstitialValue::onetime = true;
});
}  // namespace

void RemoteInterstitialValue::Awake() {
    if (!instance) instance = this;
}

void RemoteInterstitialValue::UpdateRemoteInterstitialValue(int levelNo) {
    // The current table is sent along as the default, in the same JSON form as a served one.
    json = pl::Json::write(_AdTimerValue);
    DownloadedJson = FirebaseManager::GetRemoteValueString(key, json);
    AdTimerValue served;
    std::vector<std::string> problems;
    // Parsed into a separate object, so a text with any problem leaves the current table
    // untouched.
    if (pl::Settings::readLenientText(DownloadedJson, served, problems) && problems.empty()) {
        _AdTimerValue = std::move(served);
        for (const AdTimerClass& row : _AdTimerValue.AdTimer) {
            // Rows need ascending levels, as the last one reached wins. With rows (1, 30 s) and
            // (5, 20 s), level 7 gets 20 and level 3 gets 30; a level below the first row changes
            // nothing.
            if (levelNo < row.lvl) break;
            AdsManager::RemoteSettings().NextInterstitialDelay = row.time;
        }
    } else {
        // Quoted, so a served text with line breaks still makes one line.
        pl::Log::line("AdTimer " + pl::Json::Value(DownloadedJson).dump() + " is unusable; the delay stays " +
                      std::to_string(AdsManager::RemoteSettings().NextInterstitialDelay));
    }
    if (onetime) {
        AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"AdTimer_Value", _AdTimerValue.set});
        onetime = false;
    }
}
