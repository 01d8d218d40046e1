#include "prefs/AtomicFileWriter.hpp"
#include "support/FileCallLog.hpp"
#include "support/ScopedPlayerFolders.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Files in the folder other than the target: temporary files left behind.
int othersBeside(const fs::path& target)
{
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path()))
        count += entry.path() != target;
    return count;
}

/// The child's exit status; a child still running after the time given is killed and counts as failed.
int statusOf(pid_t child, std::chrono::seconds allowed)
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Large enough that a kill often lands inside a write; the two differ in every line.
std::string version(char mark)
{
    std::string text;
    for (int line = 0; line < 8000; ++line)
        text += std::string("line ") + std::to_string(line) + " of version " + mark + "\n";
    return text;
}
} // namespace

TEST(AtomicFileWriterTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew)
{
    ScopedPlayerFolders folders;
    const fs::path target = folders.root() / "sub" / "settings.toml";
    const std::string first = version('A');
    const std::string second = version('B');
    ASSERT_EQ(AtomicFileWriter::write(target.string(), first), "");

    // Kills at random moments over a few writes' time, however slow this disk flushes.
    constexpr int KILLS = 100;
    constexpr int TIMED_WRITES = 5;
    constexpr double WRITES_SPANNED = 3.0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < TIMED_WRITES; ++i)
        ASSERT_EQ(AtomicFileWriter::write(target.string(), first), "");
    const auto oneWrite = (std::chrono::steady_clock::now() - started) / TIMED_WRITES;
    std::mt19937 random(15);
    std::uniform_real_distribution<double> moment(0.0, WRITES_SPANNED);
    int leftBehind = 0;
    int seenFirst = 0;
    int seenSecond = 0;
    for (int kill = 0; kill < KILLS; ++kill)
    {
        // The child says when its first write is done, so the kill's moment does not depend on how long a
        // fork takes to get going (long under the sanitizers).
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
        {
            AtomicFileWriter::write(target.string(), second);
            const char signal = 'w';
            if (::write(ready[1], &signal, 1) != 1)
                _exit(1);
            for (unsigned i = 1;; ++i)
                AtomicFileWriter::write(target.string(), i % 2 ? first : second);
        }
        ::close(ready[1]);
        char signal = 0;
        const bool childReady = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        ASSERT_TRUE(childReady);
        std::this_thread::sleep_for(
            std::chrono::duration_cast<std::chrono::microseconds>(oneWrite * moment(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string read = contentOf(target);
        ASSERT_TRUE(read == first || read == second) << "kill " << kill << " left " << read.size() << " bytes";
        seenFirst += read == first;
        seenSecond += read == second;
        const int others = othersBeside(target);
        leftBehind += others > 0;
        // Kept for the check below only once: the next kill should find a clean folder.
        if (kill + 1 < KILLS)
            for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path()))
                if (entry.path() != target)
                    fs::remove(entry.path());
    }
    // The kills landed mid-write (a temporary file was left behind) and between writes (both versions seen).
    EXPECT_GT(leftBehind, 0);
    EXPECT_GT(seenFirst, 0);
    EXPECT_GT(seenSecond, 0);
    std::printf("%d kills over %.1f ms writes: %d left a temporary file, %d found A, %d found B\n", KILLS,
                std::chrono::duration<double, std::milli>(oneWrite).count(), leftBehind, seenFirst, seenSecond);

    // The next write clears what dead writers left.
    ASSERT_EQ(AtomicFileWriter::write(target.string(), first), "");
    EXPECT_EQ(othersBeside(target), 0);
}

// The kills above cannot tell a flushed file from one in the page cache: what a power loss would keep is
// read from the calls the writer makes. The content is on the disk before its name is, and the name after.
TEST(AtomicFileWriterTest, TheContentIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    ScopedPlayerFolders folders;
    const fs::path target = fs::canonical(folders.root()) / "settings.toml";
    for (const char* what : {"a new file", "a file replaced"})
    {
        FileCallLog log;
        ASSERT_EQ(AtomicFileWriter::write(target.string(), "master_volume = 0.5\n"), "") << what;
        const std::vector<std::string> calls = log.calls();
        ASSERT_EQ(calls.size(), 3u) << what;
        const std::string temporary = calls[0].substr(std::string("flush ").size());
        EXPECT_EQ(fs::path(temporary).parent_path(), target.parent_path()) << what;
        EXPECT_EQ(fs::path(temporary).filename().string().rfind(AtomicFileWriter::temporaryPrefix(target), 0), 0u)
            << what << ": " << calls[0];
        EXPECT_EQ(calls[1], "rename " + temporary + " " + target.string()) << what;
        EXPECT_EQ(calls[2], "flush " + target.parent_path().string()) << what;
    }
}

TEST(AtomicFileWriterTest, TemporaryFilesOfLiveWritersAreLeftAlone)
{
    ScopedPlayerFolders folders;
    const fs::path target = folders.root() / "records.toml";
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string prefix = AtomicFileWriter::temporaryPrefix(target.string());
    const fs::path dead = folders.root() / (prefix + std::to_string(gone) + ".0.tmp");
    const fs::path alive = folders.root() / (prefix + std::to_string(getpid()) + ".0.tmp");
    const fs::path unrelated = folders.root() / ".records.toml.bad.1.tmp";
    for (const fs::path& file : {dead, alive, unrelated})
        std::ofstream(file) << "half";

    ASSERT_EQ(AtomicFileWriter::write(target.string(), "new"), "");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(unrelated));
    EXPECT_EQ(contentOf(target), "new");
}

TEST(AtomicFileWriterTest, ALinkedFileIsReplacedWhereItLives)
{
    ScopedPlayerFolders folders;
    const fs::path kept = folders.root() / "dotfiles" / "settings.toml";
    const fs::path link = folders.root() / "config" / "settings.toml";
    fs::create_directories(kept.parent_path());
    fs::create_directories(link.parent_path());
    std::ofstream(kept) << "old";
    fs::create_symlink(kept, link);

    ASSERT_EQ(AtomicFileWriter::write(link.string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(kept), "new");
    EXPECT_EQ(othersBeside(link), 0);
    EXPECT_EQ(othersBeside(kept), 0);
}

TEST(AtomicFileWriterTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOne)
{
    ScopedPlayerFolders folders;
    struct Case
    {
        const char* name;
        fs::path target;
        std::function<void()> block;
        const char* says;
    };
    const fs::path blocked = folders.root() / "blocked";
    const fs::path folderTarget = folders.root() / "taken" / "settings.toml";
    const Case cases[] = {
        {"a file where the folder should be", blocked / "rotmarch" / "settings.toml",
         [&] { std::ofstream(blocked) << "not a folder"; }, "could not create the folder"},
        {"a folder where the file should be", folderTarget,
         [&] { fs::create_directories(folderTarget / "inside"); }, "could not replace the file"},
    };
    for (const Case& c : cases)
    {
        c.block();
        const std::string problem = AtomicFileWriter::write(c.target.string(), "content");
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
    }
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
    EXPECT_EQ(othersBeside(folderTarget), 0);
}

TEST(AtomicFileWriterTest, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    ScopedPlayerFolders folders;
    const fs::path target = folders.root() / "settings.toml";
    ASSERT_EQ(AtomicFileWriter::write(target.string(), "old"), "");
    // A child whose files may not grow past 1 KiB meets a full disk in the middle of its write.
    const pid_t child = fork();
    if (child == 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string problem = AtomicFileWriter::write(target.string(), std::string(64 * 1024, 'x'));
        _exit(problem.find("could not write") != std::string::npos ? 0 : 1);
    }
    EXPECT_EQ(statusOf(child, std::chrono::seconds(30)), 0);
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(othersBeside(target), 0);
}
