/*
 * Checks readBoundedFile against real files, folders, links, devices and pipes made in a temp
 * folder. It returns an empty string on success and otherwise one error line that starts with the
 * path, and it hands the content back through its text argument. The rules passed in set the size
 * limit and whether links are followed and pipes accepted. The pipe tests run a second thread as
 * the writer, or to raise a stop flag, because the read blocks the test's own thread meanwhile.
 */
#include "platform/store/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One refusal: plant puts the obstacle at file, using dir for anything else it needs, and error is
// what must follow the path in the result.
struct Hostile {
    const char* name;
    void (*plant)(const fs::path& dir, const fs::path& file);
    FileRules rules;
    const char* error;  // the end of the one line
};

TEST(BoundedFile, WhatIsNotARegularFileWithinItsLimitIsRefusedAtOnceInOneLine) {
    const Hostile cases[] = {
        {"a FIFO nobody writes", [](const fs::path&, const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, {},
         " is not a regular file"},
        {"a folder", [](const fs::path&, const fs::path& f) { fs::create_directory(f); }, {}, " is not a regular file"},
        {"a device", [](const fs::path&, const fs::path& f) { fs::create_symlink("/dev/zero", f); }, {},
         " is not a regular file"},
        {"a link where links are refused",
         [](const fs::path& d, const fs::path& f) {
             // The target is a small regular file, so the link itself is the one thing left to
             // refuse.
             pltest::writeFile(d, "outside", "{}");
             fs::create_symlink(d / "outside", f);
         },
         {.followLinks = false}, " is a symbolic link, not a regular file"},
        {"a dangling link where links are refused",
         [](const fs::path& d, const fs::path& f) { fs::create_symlink(d / "missing", f); }, {.followLinks = false},
         " is a symbolic link, not a regular file"},
        {"a file over its limit", [](const fs::path& d, const fs::path&) { pltest::writeFile(d, "file", "12345"); },
         {.maxBytes = 4}, ": larger than the limit of 4 bytes"},
        {"a FIFO where only pipes' writers are waited for", [](const fs::path&, const fs::path& f) {
             ::mkfifo(f.c_str(), 0600);
         }, {.pipeAllowed = false}, " is not a regular file"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = pltest::makeTempDir("bounded");
        const fs::path file = dir / "file";
        c.plant(dir, file);
        // A refused read must leave the caller's string as it was, so it starts with a value that
        // can be recognised afterwards.
        std::string text = "kept";
        const auto start = Clock::now();
        EXPECT_EQ(readBoundedFile(file, text, c.rules), file.string() + c.error);
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never
        // ends, so a read that tried either would overrun this bound or hang.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(text, "kept");
        fs::remove_all(dir);
    }
}

TEST(BoundedFile, ARegularFileAndALinkToOneWhereLinksAreFollowedAreReadWhole) {
    const fs::path dir = pltest::makeTempDir("bounded");
    pltest::writeFile(dir, "file", "12345");
    fs::create_symlink(dir / "file", dir / "link");
    std::string text;
    // The limit is inclusive: 5 bytes pass with maxBytes 5, while the table above has 5 bytes
    // refused with maxBytes 4.
    EXPECT_EQ(readBoundedFile(dir / "file", text, {.maxBytes = 5, .followLinks = false}), "");
    EXPECT_EQ(text, "12345");
    text.clear();
    EXPECT_EQ(readBoundedFile(dir / "link", text), "");
    EXPECT_EQ(text, "12345");
    fs::remove_all(dir);
}

TEST(BoundedFile, APipeIsReadToItsEndWithinItsLimit) {
    const fs::path dir = pltest::makeTempDir("bounded");
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string sent(100000, 'x');  // more than a pipe holds, written slowly
    // The writer opens the pipe 250 ms late, so the reader has to wait for it instead of taking a
    // pipe without a writer as empty.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        // Sends 30000, 30000, 30000 and 10000 bytes with pauses between them, so a read that
        // stopped when the pipe ran dry for a moment would come back short.
        for (size_t at = 0; at < sent.size(); at += 30000) {
            ASSERT_GT(::write(fd, sent.data() + at, std::min<size_t>(30000, sent.size() - at)), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::close(fd);
    });
    std::string text;
    EXPECT_EQ(readBoundedFile(fifo, text, {.pipeAllowed = true}), "");
    writer.join();
    EXPECT_EQ(text, sent);

    std::thread overLimit([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        ASSERT_GT(::write(fd, "123456", 6), 0);
        ::close(fd);
    });
    EXPECT_EQ(readBoundedFile(fifo, text, {.maxBytes = 5, .pipeAllowed = true}),
              fifo.string() + ": larger than the limit of 5 bytes");
    overLimit.join();
    fs::remove_all(dir);
}

// Atomic because the quit thread sets it while the reading thread polls it through the
// interruption callback.
std::atomic<bool> gStop{false};

TEST(BoundedFile, APipeNobodyWritesWaitsUntilTheInterruptionAsks) {
    const fs::path dir = pltest::makeTempDir("bounded");
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    setReadInterruption([] { return gStop.load(); });
    std::thread quit([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        gStop = true;
    });
    const auto start = Clock::now();
    std::string text;
    EXPECT_EQ(readBoundedFile(fifo, text, {.pipeAllowed = true}),
              fifo.string() + ": interrupted while waiting for its writer");
    const auto waited = Clock::now() - start;
    quit.join();
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    // The flag goes up after about 300 ms, which leaves the read some 500 ms to notice it.
    EXPECT_LT(waited, std::chrono::milliseconds(800));
    // The callback outlives the call that installed it and gStop stays true, so a later wait on a
    // pipe would be interrupted at once if it were left in place.
    setReadInterruption(nullptr);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pl
