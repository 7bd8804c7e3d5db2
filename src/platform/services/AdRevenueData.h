#pragma once
// What the ad SDKs hand over with a paid impression, as the revenue reports read it.
#include <cstdint>
#include <string>

namespace pl {

/// AdMob's paid-event value.
struct AdValue {
    int64_t valueMicros = 0;   ///< amount in millionths of the currency
    std::string currencyCode;  ///< ISO 4217, e.g. "USD"
};

/// AppLovin MAX impression information.
struct MaxAdInfo {
    double revenue = 0;  ///< in USD
    std::string networkName;
    std::string adUnitIdentifier;
};

}  // namespace pl
