#pragma once

#include <array>
#include <string>
#include <sys/types.h>
#include <vector>

/// A program the bench starts and measures: its standard output comes through a pipe, read without
/// blocking, and its CPU time from /proc. The process is killed when the object goes.
class ChildProcess
{
public:
    /// Starts the program with the arguments (the program's own name is added as the first).
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads whatever the child has written so far; false once the pipe is closed (the child ended).
    bool readAvailable();
    /// Waits for output containing the text, up to the timeout; false when it did not come.
    bool waitForOutput(const std::string& text, double timeoutSeconds);
    const std::string& output() const { return output_; }
    /// Bytes the child has written so far (those read).
    std::size_t bytesWritten() const { return bytes_; }
    /// How many of those were the byte given.
    std::size_t bytesOf(char byte) const { return byteCounts_[static_cast<unsigned char>(byte)]; }
    /// User and system time of all the child's threads so far, in seconds.
    double cpuSeconds() const;
    /// Waits for the child to end by itself, up to the timeout; false when it did not.
    bool waitForExit(double timeoutSeconds);
    /// The status the child exited with once waitForExit saw it end; -1 before, or when a signal ended it.
    int exitStatus() const { return exitStatus_; }
    /// Kills the child and reaps it.
    void stop();
    /// How the child ended ("running" while it runs), for reports.
    std::string describeEnd();

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string output_;
    std::size_t bytes_ = 0;
    std::array<std::size_t, 256> byteCounts_{};
    int exitStatus_ = -1;
    /// Output kept is capped: frame counters write a byte per frame for minutes.
    static constexpr std::size_t KEPT_OUTPUT = 4096;
};
