#pragma once
// A headless engine with a scripted device for the simulated SDKs: what their callbacks saw (name, frame,
// thread) and what they wrote to the services log.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ServiceClock.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "support/EngineFixture.h"

namespace pltest {

class SdkFixture : public EngineFixture {
protected:
    struct Seen {
        std::string name;
        int frame = 0;
        bool onMainThread = false;
    };

    void script(const std::function<void(pl::ServiceScripts&)>& edit) {
        edit(profile_.services);
        pl::DeviceProfile::setCurrent(profile_);
    }
    /// Called from a callback: remembers it with the frame and thread it ran in.
    void saw(std::string name) {
        std::lock_guard lock(mutex_);
        seen_.push_back({std::move(name), pl::ServiceClock::frame(), std::this_thread::get_id() == main_});
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    void clearSeen() {
        std::lock_guard lock(mutex_);
        seen_.clear();
    }
    std::vector<std::string> seenNames() {
        std::vector<std::string> names;
        for (const auto& s : seen()) names.push_back(s.name);
        return names;
    }
    /// "kind name" of each services-log line of `service`, oldest first.
    static std::vector<std::string> logged(const std::string& service) {
        std::vector<std::string> lines;
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service)
                lines.push_back(r["kind"].get<std::string>() + " " + r["name"].get<std::string>());
        return lines;
    }
    static std::vector<pl::Json::Value> records(const std::string& service, const std::string& name) {
        std::vector<pl::Json::Value> out;
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service && r["name"] == name) out.push_back(r);
        return out;
    }

    pl::DeviceProfile profile_;

private:
    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::thread::id main_ = std::this_thread::get_id();
};

}  // namespace pltest
