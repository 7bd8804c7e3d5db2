// Linked programs come back from the cache folder on the next build; stale and damaged files are replaced.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/ShaderProgram.h"

namespace {

// Builds small shader programs with a cache folder inside the test's data directory and follows
// the files in it. An entry is stored by the first build, found again for the same name and
// sources, dropped when the sources change and rewritten when damaged. The folder setting outlasts
// a single test, so a test that wants a cache sets it and TearDown clears it.
constexpr const char* kVertex = "#version 330 core\nuniform vec4 uOffset;\nvoid main() { gl_Position = uOffset; }\n";
constexpr const char* kFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";

class ProgramCacheTest : public pltest::RenderFixture {
protected:
    // Cleared before the base class tears down, so that later tests do not store programs in this
    // folder.
    void TearDown() override {
        pl::ProgramCache::setDirectory({});
        RenderFixture::TearDown();
    }
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> all;
        // The folder may not exist when nothing was stored, and directory_iterator would throw on
        // it.
        if (std::filesystem::exists(folder()))
            for (const auto& e : std::filesystem::directory_iterator(folder())) all.push_back(e.path());
        return all;
    }
    std::filesystem::path folder() const { return dataDir() / "programs"; }
};

TEST_F(ProgramCacheTest, ASecondBuildLoadsTheStoredProgramAStaleOneGoesAndADamagedOneIsReplaced) {
    pl::ProgramCache::setDirectory(folder());
    if (!pl::ProgramCache::enabled()) GTEST_SKIP() << "the driver keeps no program binaries";
    pl::ShaderProgram first;
    ASSERT_TRUE(first.build("probe", kVertex, kFragment));
    ASSERT_EQ(files().size(), 1u);
    const auto file = files().front();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(file.filename().string().rfind("probe-", 0), 0u);
    const auto size = std::filesystem::file_size(file);
    using std::filesystem::perms;
    // Only the owner may read and write the file, and only the owner may enter the folder: modes
    // 600 and 700.
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(folder()).permissions() & perms::all, perms::owner_all);

    // Asks the cache directly, because a build would also succeed by compiling and so would not
    // prove that an entry was found.
    ASSERT_NE(pl::ProgramCache::load("probe", kVertex, kFragment), 0u);
    pl::ShaderProgram second;
    ASSERT_TRUE(second.build("probe", kVertex, kFragment));
    EXPECT_GE(second.uniform("uOffset"), 0) << "the loaded program has its uniforms";
    const char* otherFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(0.5); }\n";
    EXPECT_EQ(pl::ProgramCache::load("probe", kVertex, otherFragment), 0u) << "other sources have no entry";
    pl::ShaderProgram changed;
    ASSERT_TRUE(changed.build("probe", kVertex, otherFragment));
    ASSERT_EQ(files().size(), 1u) << "the entry of the old sources is dropped";
    EXPECT_NE(files().front(), file);
    // Back to the first sources, so that their file exists again under its old name before it is
    // damaged below.
    ASSERT_TRUE(second.build("probe", kVertex, kFragment));

    // Replaces the whole entry with a few bytes that are no program. load must answer 0, and the
    // next build must compile and store again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "PLPB\x01\x02garbage";
    EXPECT_EQ(pl::ProgramCache::load("probe", kVertex, kFragment), 0u);
    pl::ShaderProgram rebuilt;
    ASSERT_TRUE(rebuilt.build("probe", kVertex, kFragment));
    EXPECT_EQ(std::filesystem::file_size(file), size) << "the damaged file is written again";
    EXPECT_EQ(files().size(), 1u) << "no part file left behind";
}

TEST_F(ProgramCacheTest, WithoutAFolderNothingIsStoredAndAFailureIsStillReported) {
    pl::ShaderProgram p;
    EXPECT_TRUE(p.build("probe", kVertex, kFragment));
    EXPECT_TRUE(files().empty());
    pl::ProgramCache::setDirectory(folder());
    // nope is not declared, so the fragment shader cannot compile. The message must name the
    // program, and no file may appear.
    const pl::RenderResult broken = p.build("broken", kVertex, "#version 330 core\nvoid main() { nope; }\n");
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.message.find("broken"), std::string::npos);
    EXPECT_TRUE(files().empty());
}

}  // namespace
