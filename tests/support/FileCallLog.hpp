#pragma once

#include <string>
#include <vector>

/// Records the flushes to the disk and the renames this process makes while one is alive: the test binary
/// stands in for the C library's fsync, fdatasync and rename (FileCallLog.cpp), and each call goes on to the
/// library. A writer killed by a signal keeps the page cache, so only this shows that it asked for the
/// flushes.
class FileCallLog
{
public:
    FileCallLog();
    ~FileCallLog();
    FileCallLog(const FileCallLog&) = delete;
    FileCallLog& operator=(const FileCallLog&) = delete;

    /// "flush PATH" (the file or folder the descriptor is open on) and "rename FROM TO", in order.
    std::vector<std::string> calls() const;
};
