#pragma once
// A headless launch with stored preferences on disk and a quick, scripted device (no latency).
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/MonetizationHelperFiles.h"
#include "platform/services/MonetizationHelper.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace pltest {

class MonetizationFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        startLaunch();
    }

    /// Ends this launch as the process would end, then starts the next one on the same data.
    void relaunch() {
        engine_.reset();
        pl::EngineConfig config;
        config.fixedFrameDt = 0.02f;
        config.targetFrameRate = 0;
        engine_ = std::make_unique<pl::Engine>(config);
        startLaunch();
    }

    void useProfile(const std::function<void(pl::DeviceProfile&)>& edit) {
        edit(profile_);
        pl::DeviceProfile::setCurrent(profile_);
    }

    /// Remote values served from a file in the data folder.
    void useRemoteValues(const std::string& json) {
        const auto file = dataDir() / "remote.json";
        std::ofstream(file) << json;
        useProfile([&](pl::DeviceProfile& p) { p.remoteSource = file.string(); });
    }

    /// Runs frames (letting service threads answer) until `done` holds or a few real seconds passed.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            runFrames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::vector<std::string> helperLines() const {
        std::vector<std::string> lines;
        std::ifstream in(dataDir() / pl::MonetizationHelperFiles::kLog);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> fileLines(const char* name) const {
        std::vector<std::string> lines;
        std::ifstream in(dataDir() / name);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    /// analytics.jsonl without each line's timeline stamp ("t", "frame"), as the services wrote them.
    std::vector<std::string> analyticsLines() const {
        std::vector<std::string> lines;
        for (const auto& line : fileLines(pl::AnalyticsLog::kFile)) {
            auto record = pl::Json::Value::parse(line);
            record.erase("t");
            record.erase("frame");
            lines.push_back(record.dump());
        }
        return lines;
    }
    static bool logged(const std::string& line) {
        for (const auto& l : pl::Log::recent())
            if (l == line) return true;
        return false;
    }
    static std::vector<pl::Json::Value> recordsOf(const std::string& service, const std::string& kind) {
        std::vector<pl::Json::Value> out;
        for (auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service && r["kind"] == kind) out.push_back(r);
        return out;
    }

    pl::DeviceProfile profile_;

private:
    void startLaunch() {
        ASSERT_TRUE(pl::Prefs::open(dataDir()));
        profile_.firebaseLatencySeconds = 0;
        pl::DeviceProfile::setCurrent(profile_);
    }
};

}  // namespace pltest
