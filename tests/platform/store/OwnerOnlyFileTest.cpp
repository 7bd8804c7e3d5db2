/*
 * Checks the helpers that create folders, append lines and replace files so that only the owner
 * can access them. Each returns an empty string on success and an error text otherwise. The tests
 * look at the mode and content left on disk after each call, and at whatever a planted link points
 * to, since a refused or failed write must change neither the target nor the lines already stored.
 */
#include "platform/store/OwnerOnlyFile.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/FileSizeCap.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using pltest::contentOf;
using pltest::modeOf;

TEST(OwnerOnlyFile, FoldersAndAppendedFilesAreOwnerOnlyAndAWiderFileIsTightened) {
    const fs::path root = pltest::makeTempDir("owner");
    const fs::path dir = root / "a" / "b";
    ASSERT_EQ(createOwnerOnlyDirectories(dir), "");
    // The folder in between needs the mode as much as the last one does, so both are checked.
    EXPECT_EQ(modeOf(root / "a"), 0700u);
    EXPECT_EQ(modeOf(dir), 0700u);
    ASSERT_EQ(appendWholeLine(dir / "log.jsonl", "one\n"), "");
    EXPECT_EQ(modeOf(dir / "log.jsonl"), 0600u);
    ::chmod((dir / "log.jsonl").c_str(), 0644);
    // Appending to the file widened to 0644 must bring it back to 0600 and still keep the first
    // line.
    ASSERT_EQ(appendWholeLine(dir / "log.jsonl", "two\n"), "");
    EXPECT_EQ(modeOf(dir / "log.jsonl"), 0600u);
    EXPECT_EQ(contentOf(dir / "log.jsonl"), "one\ntwo\n");
    fs::remove_all(root);
}

TEST(OwnerOnlyFile, ALinkInTheFilesPlaceIsRefusedAndItsTargetLeftAlone) {
    const fs::path dir = pltest::makeTempDir("owner");
    std::ofstream(dir / "other") << "x";
    ::chmod((dir / "other").c_str(), 0644);
    fs::create_symlink(dir / "other", dir / "log.jsonl");
    EXPECT_NE(appendWholeLine(dir / "log.jsonl", "line\n"), "");
    EXPECT_EQ(contentOf(dir / "other"), "x");
    EXPECT_EQ(modeOf(dir / "other"), 0644u);
    fs::remove_all(dir);
}

TEST(OwnerOnlyFile, ALineThatDoesNotFitIsRolledBackToTheLastWholeLine) {
    const fs::path dir = pltest::makeTempDir("owner");
    const fs::path log = dir / "log.jsonl";
    ASSERT_EQ(appendWholeLine(log, "{\"first\":1}\n"), "");
    {
        // The log holds 12 bytes, so the cap is 17, and the 13-byte second line can land only in
        // part. The inner scope lifts the cap before the third line is appended.
        const pltest::FileSizeCap full(fs::file_size(log) + 5);
        EXPECT_NE(appendWholeLine(log, "{\"second\":2}\n"), "");
    }
    EXPECT_EQ(contentOf(log), "{\"first\":1}\n");
    ASSERT_EQ(appendWholeLine(log, "{\"third\":3}\n"), "");
    // The third line follows the first directly, so no fragment of the failed one was left between
    // them.
    EXPECT_EQ(contentOf(log), "{\"first\":1}\n{\"third\":3}\n");
    fs::remove_all(dir);
}

TEST(OwnerOnlyFile, AReplacedFileIsWholeAndOwnerOnlyAndNeverWrittenThroughALink) {
    const fs::path dir = pltest::makeTempDir("owner");
    const fs::path file = dir / "store.json";
    ASSERT_EQ(replaceWholeFile(file, "{\"a\":1}\n"), "");
    EXPECT_EQ(contentOf(file), "{\"a\":1}\n");
    EXPECT_EQ(modeOf(file), 0600u);
    // Whatever is planted under the old fixed temp name is left as it is.
    std::ofstream(dir / "outside") << "outside";
    // A writer that opened this fixed name would follow the link and overwrite outside.
    fs::create_symlink(dir / "outside", dir / "store.json.tmp");
    ASSERT_EQ(replaceWholeFile(file, "{\"a\":2}\n"), "");
    EXPECT_EQ(contentOf(file), "{\"a\":2}\n");
    EXPECT_EQ(contentOf(dir / "outside"), "outside");
    fs::remove(dir / "store.json.tmp");
    // The two entries are store.json and outside. The planted link was removed just before, so a
    // third would be a leftover temp file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temp file left";

    fs::remove(file);
    // Now the link stands in the destination's own place, and the call has to report it instead of
    // replacing it or writing through it.
    fs::create_symlink(dir / "outside", file);
    EXPECT_EQ(replaceWholeFile(file, "x"), file.string() + " is a symbolic link, not a regular file");
    EXPECT_EQ(contentOf(dir / "outside"), "outside");
    fs::remove_all(dir);
}

TEST(OwnerOnlyFile, AFifoOrFolderInAnAppendedFilesPlaceIsRefusedAtOnce) {
    const fs::path dir = pltest::makeTempDir("owner");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        // Nothing reads the FIFO, so a plain blocking open for writing would hang here instead of
        // returning an error.
        EXPECT_EQ(appendWholeLine(dir / name, "line\n"), (dir / name).string() + " is not a regular file");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pl
