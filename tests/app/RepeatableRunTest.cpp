// A headless fixed-step run with a seed and a profile writes the same services log byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/desktop/AnalyticsLog.h"
#include "support/EngineFixture.h"

namespace {

std::string runOnce(const std::filesystem::path& dir) {
    app::Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 10;
    o.fixedDt = 0.02f;
    o.seed = 3;
    o.dataDir = dir;
    EXPECT_EQ(app::run(o), 0);
    std::ifstream in(dir / pl::AnalyticsLog::kFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RepeatableRun, TwoRunsWithTheSameSeedWriteIdenticalServicesLogs) {
    const auto first = pltest::makeTempDir("run1"), second = pltest::makeTempDir("run2");
    const std::string a = runOnce(first), b = runOnce(second);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

}  // namespace
