#pragma once
// What the consent flow last handed each receiver (the consent SDK, Adjust, Firebase Analytics, MAX), and
// a readable account of the stored results and the IAB TCF values, for the developer overlay. Any thread.
#include <string>

#include "platform/render/OverlayLines.h"
#include "platform/services/UserMessagingPlatform.h"

class ConsentReport {
public:
    ConsentReport() = delete;

    static void SentToConsentSdk(const pl::UmpRequestParameters& parameters);
    static void SentToAdjust(bool eea, bool personalized);
    static void SentToFirebase(bool granted);
    static void SentToMax(bool consent);

    /// One line per fact: stored results, purposes 1-11, gdprApplies, status, the four receivers.
    static void Describe(pl::OverlayLines& lines);
};
