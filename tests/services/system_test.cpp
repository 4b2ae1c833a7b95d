/*
 * Checks the process-level services against the real system: the instance lock, the program's path
 * and title, and the folder and file operations. The lock is tried within one process and across a
 * fork, with pipes fixing the order of events. Working folder, path and title belong to the whole
 * process, so what one test leaves set is seen by the next.
 */
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/forms/folder_listing.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/system.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

namespace {

TEST(InstanceLockTest, OneHolderPerProgramFolder)
{
    TempFolder one, other;
    forms::InstanceLock first(one.path(), "pictavo");
    EXPECT_TRUE(first.Acquired());
    {
        // The inner block ends this failed attempt while first still holds the lock.
        forms::InstanceLock second(one.path(), "pictavo");
        EXPECT_FALSE(second.Acquired());
    }
    forms::InstanceLock elsewhere(other.path(), "pictavo");
    EXPECT_TRUE(elsewhere.Acquired());
    // Folder and program name together make the lock: changing either one gives a separate lock.
    forms::InstanceLock otherProgram(one.path(), "brevio");
    EXPECT_TRUE(otherProgram.Acquired());
}

TEST(InstanceLockTest, ReleasedWhenTheHolderGoes)
{
    TempFolder folder;
    {
        forms::InstanceLock first(folder.path(), "pictavo");
    }
    forms::InstanceLock again(folder.path(), "pictavo");
    EXPECT_TRUE(again.Acquired());
}

TEST(InstanceLockTest, AnotherProcessHoldsItUntilItEnds)
{
    TempFolder folder;
    // The child reports over ready once it has tried the lock, then waits on release until the
    // parent has made its own attempt.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        forms::InstanceLock held(folder.path(), "pictavo");
        const char ok = held.Acquired() ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        char go;
        (void)!::read(release[0], &go, 1);
        ::_exit(0); // no unlock of our own: ending the process must release it
    }
    char ok = 0;
    // Blocks until the child has tried the lock; otherwise the parent could get there first.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_FALSE(forms::InstanceLock(folder.path(), "pictavo").Acquired());
    const char go = 'g';
    ASSERT_EQ(::write(release[1], &go, 1), 1);
    // Waiting for the child makes sure its process has ended before the lock is tried again.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(forms::InstanceLock(folder.path(), "pictavo").Acquired());
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}

TEST(AppTest, PathCanBeSetForATest)
{
    TempFolder folder;
    // The trailing slash must be gone when the path is read back.
    forms::App::setPath(folder.path() + "/");
    EXPECT_EQ(forms::App::Path(), folder.path());
    // An empty path drops the one that was set.
    forms::App::setPath("");
    EXPECT_NE(forms::App::Path(), folder.path());
}

TEST(AppTest, TitleIsTheProgramNameUntilSet)
{
    // Holds only while nothing in this process has set a title.
    EXPECT_EQ(forms::App::Title(), forms::App::EXEName());
    forms::App::setTitle("Pictavo");
    EXPECT_EQ(forms::App::Title(), "Pictavo");
}

TEST(FolderOperations, ChDirMkDirAndExistence)
{
    TempFolder folder;
    const std::string before = forms::CurDir();
    ASSERT_TRUE(forms::ChDrive(folder.path()));
    ASSERT_TRUE(forms::ChDir(folder.path()));
    // The temporary path may contain symbolic links, while the working folder is reported
    // resolved, so the expected path is resolved too.
    EXPECT_EQ(forms::CurDir(), std::filesystem::canonical(folder.path()).string());

    EXPECT_TRUE(forms::MkDir("AutoSave"));
    EXPECT_FALSE(forms::MkDir("AutoSave")); // it exists already
    EXPECT_TRUE(forms::FolderExists(folder.file("AutoSave")));
    EXPECT_FALSE(forms::FileExists(folder.file("AutoSave")));
    folder.write("logdata", "x");
    EXPECT_TRUE(forms::FileExists("logdata")); // relative to the working folder

    EXPECT_FALSE(forms::ChDir(folder.file("missing")));
    EXPECT_FALSE(forms::ChDrive(folder.file("missing")));
    // A failed change must leave the working folder where it was.
    EXPECT_EQ(forms::CurDir(), std::filesystem::canonical(folder.path()).string());
    // Goes back before the temporary folder is removed, so that later tests do not run in a
    // deleted folder.
    forms::ChDir(before);
}

TEST(FolderOperations, KillDeletesOnlyWritableFiles)
{
    TempFolder folder;
    folder.write("plain.jpg", "x");
    folder.write("readonly.jpg", "x");
    ::chmod(folder.file("readonly.jpg").c_str(), 0444);
    // The folder is empty, so a plain remove would succeed; Kill must refuse it for being a
    // folder.
    std::filesystem::create_directory(folder.file("sub"));
    struct Case {
        const char* name;
        bool deleted;
    };
    // On POSIX systems deleting a file depends on the permissions of its folder, so Kill must look
    // at the file's own write permission to spare readonly.jpg.
    const Case cases[] = {{"plain.jpg", true}, {"readonly.jpg", false}, {"sub", false}, {"missing.jpg", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(forms::Kill(folder.file(c.name)), c.deleted) << c.name;
        EXPECT_EQ(std::filesystem::exists(folder.file(c.name)), !c.deleted && std::string(c.name) != "missing.jpg")
            << c.name;
    }
}

} // namespace
