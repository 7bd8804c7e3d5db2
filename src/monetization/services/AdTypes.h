#pragma once
// Ad formats and networks shared by the ads code and the analytics reports; their names appear in
// analytics texts.
#include "platform/services/AppMetrica.h"

enum class AdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen, NativeAd, RewardedInt };
enum class AdNetwork { Admob, Applovin, ironSource };
/// The ad type of an AppMetrica revenue record: Native, Banner, Rewarded, Interstitial, Mrec, AppOpen, Other.
using AdTypeEnum = pl::AppMetricaAdType;

/// The enumerator's name, e.g. "Interstitial"; "" for a value outside the enumeration.
const char* NameOf(AdFormat format);
const char* NameOf(AdNetwork network);
