/*
 * These tests replace files through forms::WriteFileAtomically, OutputFile and AtomicFileWriter
 * and then look at what is left in the folder. A write has two allowed outcomes: the new content
 * whole, or the old file untouched, and in both cases no temporary file. Failures are provoked by
 * lowering the process's file size limit for one scope. Inode numbers, mode bits and the folder's
 * entry count tell a replaced file from one left alone.
 */
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/forms/atomic_file.h"
#include "platform/forms/text_file.h"
#include "support/special_files.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

namespace {

// Makes every write past limit bytes fail with EFBIG, as a full disk would, for one scope.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ by default ends the process
    // and the write would then never return its error.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit moves. The hard limit stays, because an ordinary process could not
        // raise it again in the destructor.
        lowered.rlim_cur = limit;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    // Undone in reverse order: the old limit is back before the old signal handler, so no write
    // can meet the low limit with the default action in force.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(AtomicFile, ReplacesTheWholeFile)
{
    TempFolder folder;
    folder.write("f", "a much longer old content than the new one");
    std::string error;
    ASSERT_TRUE(forms::WriteFileAtomically(folder.file("f"), "new", &error)) << error;
    EXPECT_EQ(folder.read("f"), "new");
    EXPECT_EQ(folder.entryCount(), 1u); // no temporary file left behind
}

TEST(AtomicFile, AFileThatHoldsTheSameBytesIsLeftAsItIs)
{
    const struct {
        const char* old;
        const char* written;
        bool replaced;
    } cases[] = {
        {"the same bytes", "the same bytes", false},
        {"the same bytes", "the same bytez", true}, // as long, other bytes
        {"the same", "the same bytes", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("f", c.old);
        struct stat before {
        }, after{};
        ASSERT_EQ(::stat(folder.file("f").c_str(), &before), 0);
        ASSERT_TRUE(forms::WriteFileAtomically(folder.file("f"), c.written));
        ASSERT_EQ(::stat(folder.file("f").c_str(), &after), 0);
        EXPECT_EQ(folder.read("f"), c.written);
        // The inode number tells the two outcomes apart. A temporary file exists beside the old
        // one until the rename, so a replaced file has another number, while a skipped write keeps
        // the old one.
        EXPECT_EQ(after.st_ino != before.st_ino, c.replaced) << c.written;
        EXPECT_EQ(folder.entryCount(), 1u) << c.written;
    }
}

TEST(AtomicFile, FailureMidWriteLeavesThePreviousFileWhole)
{
    TempFolder folder;
    const std::string old(3000, 'o');
    folder.write("restore", old);
    const std::string big(200000, 'n');
    std::string error;
    {
        // 200000 bytes against a limit of 4096 fail part of the way through. The limit covers the
        // whole process, so the scope ends before the checks read files and report.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(forms::WriteFileAtomically(folder.file("restore"), big, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.read("restore"), old);
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(AtomicFile, SequentialOutputFailingMidWayLeavesThePreviousFile)
{
    TempFolder folder;
    folder.write("restorePTVO", "\"previous\"\r\n");
    forms::OutputFile out(folder.file("restorePTVO"));
    ASSERT_TRUE(out.IsOpen());
    bool allWritten = true;
    {
        FileSizeLimit limit(1024);
        // 500 lines of at least 40 characters make over 20000 bytes, far past the limit of 1024.
        // Write stands left of && so that it is still called after an earlier line has failed.
        for (int line = 0; line < 500; ++line)
            allWritten = out.Write(std::string(40, 'x'), line) && allWritten;
        // Closed while the limit still holds, so bytes held back until now would fail too. Close
        // must report the failure and leave the old file in place.
        EXPECT_FALSE(out.Close());
    }
    EXPECT_FALSE(allWritten);
    EXPECT_EQ(folder.read("restorePTVO"), "\"previous\"\r\n");
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(AtomicFile, KeepsTheRightsOfTheFileItReplaces)
{
    TempFolder folder;
    folder.write("f", "old");
    ::chmod(folder.file("f").c_str(), 0640);
    ASSERT_TRUE(forms::WriteFileAtomically(folder.file("f"), "new"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("f").c_str(), &info), 0);
    // The mask drops the file type bits. 0640 differs from the 0600 of mkstemp and from the 0644 a
    // new file gets under the common umask 022, so the mode must come from the old file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFile, MissingFolderReportsTheError)
{
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(forms::WriteFileAtomically(folder.file("gone/f"), "x", &error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
}

// Renaming over something that is not a regular file would destroy it: a folder, a FIFO, a device
// node or a link to nothing at the path is refused and stays as it was.
TEST(AtomicFile, ReplacesOnlyARegularFile)
{
    using test_support::kSpecialFiles;
    // The reasons are paired with kSpecialFiles by position, so a change of order in that table
    // must be followed here.
    const struct {
        test_support::SpecialFile special;
        const char* reason;
    } cases[] = {{kSpecialFiles[0], "it is a folder"},
                 {kSpecialFiles[1], "it is not a regular file"},
                 {kSpecialFiles[2], "it is not a regular file"},
                 {kSpecialFiles[3], "it is a link to nothing"}};
    for (const auto& [special, reason] : cases) {
        TempFolder folder;
        const std::string target = folder.file("out");
        // Making a device node needs root. An ordinary user skips a kind that cannot be made,
        // while for root the failure to make it fails the test.
        if (special.make(target.c_str()) != 0) {
            EXPECT_EQ(::geteuid() == 0, false) << "cannot make a " << special.name;
            continue;
        }
        const test_support::FileIdentity before = test_support::identityOf(target);
        std::string error;
        EXPECT_FALSE(forms::WriteFileAtomically(target, "data", &error)) << special.name;
        EXPECT_NE(error.find(reason), std::string::npos) << special.name << ": " << error;
        EXPECT_EQ(test_support::identityOf(target), before) << special.name;
        EXPECT_EQ(folder.entryCount(), 1u) << special.name;
    }
}

TEST(AtomicFile, ALinkToAFileKeepsTheLinkAndReplacesTheFile)
{
    TempFolder folder;
    folder.write("real", "old");
    // The link's target is relative, so it is resolved from the folder that holds the link, not
    // from the working folder.
    ASSERT_EQ(::symlink("real", folder.file("link").c_str()), 0);
    ASSERT_TRUE(forms::WriteFileAtomically(folder.file("link"), "new"));
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report a regular file even if the
    // link were intact.
    ASSERT_EQ(::lstat(folder.file("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_EQ(folder.entryCount(), 2u);
}

TEST(AtomicFile, AbandonedWriteLeavesNoTrace)
{
    TempFolder folder;
    {
        // The writer goes out of scope after half a write without being told to finish. Its
        // destructor must clean up, so neither the target nor a temporary file remains.
        forms::AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(folder.file("new")));
        writer.Write("half");
    }
    EXPECT_EQ(folder.entryCount(), 0u);
}

} // namespace
