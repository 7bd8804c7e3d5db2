/*
 * Sets up an ads manager with its MAX adapter and consent controller, and offers helpers to script
 * the consent SDK, run the consent step and read back what was logged and sent. A test usually
 * calls inEea or useProfile first, then startConsentStep, and then advances frames until the
 * returned component reports done. Log lines and Adjust records come back as short strings that
 * can be compared whole.
 */
#pragma once
// The ads manager's object with its MAX adapter and consent controller on a scripted consent SDK.
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/consent/AdmobConsentController.h"
#include "monetization/services/MonetizationFixture.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/ServiceWorker.h"

namespace pltest {

class ConsentFixture : public MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        makeAdsManager();
    }

    // Also called by a test after a relaunch. It then points `ads` and `consent` at the new
    // objects.
    void makeAdsManager() {
        // Inactive until the adapter and controller are linked, so the manager does not become
        // active with those fields unset.
        pl::GameObject& go = pl::GameObject::createInactive("Ads Manager");
        ads = &go.addComponent<AdsManager>();
        ads->Applovin = &go.addComponent<AdNetworkAppLovin>();
        consent = &go.addComponent<AdmobConsentController>();
        ads->ConsentSettings = consent;
        go.setActive(true);
        runFrames(1);  // Start: the dispatcher
    }

    // `purposes` holds one character per purpose, 1 for consent. `timeOnForm` is how long the form
    // stays up in seconds; values over the controller's limit produce a late answer.
    void inEea(const std::string& purposes = "11111111111", double timeOnForm = 1) {
        useProfile([&](pl::DeviceProfile& p) {
            p.services.consent.region = pl::ConsentRegion::Eea;
            p.services.consent.updateLatency = 0.1;
            p.services.consent.timeOnForm = timeOnForm;
            p.services.consent.purposeConsents = purposes;
        });
    }

    /// Gather_Consent then ApplyConsentSettings, as the start-up runs them.
    struct StartUp : pl::Component {
        pl::Ref<AdsManager> ads;
        bool done = false;
        pl::Routine run() {
            co_await ads->Gather_Consent();
            AdsManager::ApplyConsentSettings();
            // Set last, so a test that sees `done` knows the settings have already been applied.
            done = true;
        }
    };
    StartUp& startConsentStep() {
        auto& step = pl::GameObject::create("Start-up").addComponent<StartUp>();
        step.ads = ads;
        step.startRoutine(step.run());
        return step;
    }

    /// Helper-log lines (without the "I/QMMonetization: " tag) that begin with `prefix`.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : helperLines()) {
            // Cuts at the first ": ", which ends the tag; the messages may contain further colons.
            // "I/QMMonetization: Consent is gathered" becomes "Consent is gathered", and the
            // two-character level is put back below to give "I/Consent is gathered".
            const auto text = line.substr(line.find(": ") + 2);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (text.rfind(prefix, 0) == 0) out.push_back(line.substr(0, 2) + text);
        }
        return out;
    }
    /// The "google_dma" options of each Adjust sharing record, as "eea ad_personalization ad_user_data".
    static std::vector<std::string> adjustSent() {
        std::vector<std::string> out;
        for (auto& r : recordsOf("adjust", "sharing")) {
            auto& o = r["granularOptions"]["google_dma"];
            out.push_back(o["eea"].get<std::string>() + " " + o["ad_personalization"].get<std::string>() + " " +
                          o["ad_user_data"].get<std::string>());
        }
        return out;
    }

    pl::Ref<AdsManager> ads;
    pl::Ref<AdmobConsentController> consent;
};

}  // namespace pltest
