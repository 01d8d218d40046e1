#pragma once

#include <cstddef>
#include <string>

/// Reads a small text file that someone else may have broken: a missing file, a folder, a device, a pipe,
/// one that cannot be opened or one too large each come back as an outcome, never as a hang or an exception.
class TextFileReader
{
public:
    enum class Status
    {
        MISSING,
        READ,
        UNREADABLE,
    };

    struct Result
    {
        Status status = Status::MISSING;
        std::string text;
        /// Why an unreadable file could not be read.
        std::string problem;
    };

    static Result read(const std::string& path, std::size_t maxBytes);
};
