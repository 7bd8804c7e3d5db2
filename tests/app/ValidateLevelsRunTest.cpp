// --validate-levels plays from a fresh state and leaves the player's data folder exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

/// Every file under dir with its bytes and permissions.
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::ostringstream content;
        // Permissions come first in the value, so a changed mode shows up even when the bytes are
        // equal. A directory gets this line alone, which is enough to notice a new empty folder.
        content << static_cast<int>(entry.status().permissions()) << '\n';
        if (entry.is_regular_file()) content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[std::filesystem::relative(entry.path(), dir).string()] = content.str();
    }
    return files;
}

TEST(ValidateLevelsRun, EveryTemplateWinsAndTheDataFolderStaysExactlyAsItWas) {
    const auto dir = pltest::makeTempDir("validate");
    ASSERT_TRUE(pl::Prefs::open(dir));
    pl::Prefs::setInt("LevelNo", 5);
    // Closed before the snapshot, so the store's files are settled and the run finds the folder
    // free.
    pl::Prefs::close();
    // Stands for the log of an earlier play; a run that appended to it or started it afresh would
    // change its bytes.
    std::ofstream(dir / "analytics.jsonl") << R"({"service":"appmetrica","kind":"event","name":"GameData"})" << '\n';
    const auto before = snapshot(dir);

    app::Options o;
    o.headless = true;
    o.validateLevels = true;
    o.dataDir = dir;
    EXPECT_EQ(app::run(o), 0);
    const auto after = snapshot(dir);
    for (const auto& [file, content] : after) EXPECT_TRUE(before.count(file)) << file << " was created";
    // The loop above finds added files; this one finds those changed or removed.
    for (const auto& [file, content] : before) {
        const auto it = after.find(file);
        EXPECT_TRUE(it != after.end() && it->second == content) << file << " changed or went";
    }

    // Reopened only after the second snapshot, since opening the store could itself touch the
    // folder.
    ASSERT_TRUE(pl::Prefs::open(dir));
    const auto all = pl::Prefs::all();
    pl::Prefs::close();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, "LevelNo");
    EXPECT_EQ(all[0].value, "5");
    std::filesystem::remove_all(dir);
}

}  // namespace
