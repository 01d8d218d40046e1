/*
 * Starts a program as a child whose standard output comes back through a non-blocking pipe, then
 * lets the caller poll that output, read the child's CPU time from /proc, wait for or describe its
 * end, and kill it. readAvailable is the one reader: waitForOutput and waitForExit call it in
 * their polling loops, so the byte totals, per-byte counts and kept text grow only while one of
 * them runs.
 */
#include "ChildProcess.hpp"

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);
/// /proc/<pid>/stat: the 14th and 15th fields, counted after the command name's closing bracket.
constexpr int USER_TIME_FIELD_AFTER_NAME = 11;
} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0)
    {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv(program.c_str(), argv.data());
        // Uses _exit when execv fails, so the child's copy of the parent's stdio buffers is not
        // flushed and no destructors run; 127 marks the failed start.
        _exit(127);
    }
    // The parent closes its write end, so a read returns 0 once the child's end is closed.
    close(ends[1]);
    pipe_ = ends[0];
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::readAvailable()
{
    if (pipe_ < 0)
        return false;
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = read(pipe_, buffer, sizeof buffer);
        if (got > 0)
        {
            bytes_ += static_cast<std::size_t>(got);
            for (ssize_t i = 0; i < got; ++i)
                ++byteCounts_[static_cast<unsigned char>(buffer[i])];
            // Text is kept while the kept output is under KEPT_OUTPUT, so it can pass that size by
            // up to one read of 4096 bytes.
            if (output_.size() < KEPT_OUTPUT)
                output_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        // Zero is end of file and gives false; EAGAIN means the pipe is drained for now and gives
        // true.
        return got < 0 && errno == EAGAIN;
    }
}

bool ChildProcess::waitForOutput(const std::string& text, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (output_.find(text) == std::string::npos)
    {
        if (!readAvailable() || std::chrono::steady_clock::now() > deadline)
            return output_.find(text) != std::string::npos;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

double ChildProcess::cpuSeconds() const
{
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(file, line);
    // rfind is used because the command name itself may hold a bracket.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return 0.0;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    // After the bracket the first field is the state (field 3), so skipping 11 leaves utime and
    // stime, fields 14 and 15.
    for (int i = 0; i < USER_TIME_FIELD_AFTER_NAME; ++i)
        fields >> skipped;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    // Converts ticks to seconds: 250 ticks at 100 ticks a second give 2.5.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ChildProcess::waitForExit(double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (pid_ > 0)
    {
        readAvailable();
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_)
        {
            pid_ = -1;
            // A child ended by a signal leaves -1.
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

void ChildProcess::stop()
{
    if (pipe_ >= 0)
    {
        close(pipe_);
        pipe_ = -1;
    }
    if (pid_ > 0)
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

std::string ChildProcess::describeEnd()
{
    if (pid_ <= 0)
        return "stopped";
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return "running";
    pid_ = -1;
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}
