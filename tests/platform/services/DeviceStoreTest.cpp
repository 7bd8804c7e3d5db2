/*
 * Saves one value normally, then puts a directory where the store's file belongs so that saving
 * fails, and checks what is reported.
 */
#include "platform/services/DeviceStore.h"

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/store/LostWrites.h"
#include "support/EngineFixture.h"

namespace pl {
namespace {

namespace fs = std::filesystem;

TEST(DeviceStore, ASaveThatFailsIsOneLineOnStderrAndALostWrite) {
    const fs::path dir = pltest::makeTempDir("device-store");
    Application::setDataDirectory(dir);
    LostWrites::clear();
    DeviceStore::setInt("UMP_consentStatus", 1);
    EXPECT_EQ(DeviceStore::getInt("UMP_consentStatus"), 1);
    EXPECT_FALSE(LostWrites::any());

    fs::remove(dir / DeviceStore::kFile);
    fs::create_directory(dir / DeviceStore::kFile);  // planted after the start's check
    testing::internal::CaptureStderr();
    DeviceStore::setInt("UMP_consentStatus", 3);
    // The second failing save must add nothing: the captured output is compared whole, so a
    // repeated line would fail the test.
    DeviceStore::setInt("UMP_consentStatus", 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "device store not saved: " + (dir / DeviceStore::kFile).string() + " is not a regular file\n");
    EXPECT_TRUE(LostWrites::any());
    // Lost writes and the data directory are process-wide, so both are reset for the tests that
    // follow.
    LostWrites::clear();
    Application::setDataDirectory({});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pl
