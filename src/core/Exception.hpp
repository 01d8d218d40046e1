#pragma once

#include <string>

/// The game's only exception type: something could not be loaded. Caught only in main.
class Exception
{
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    std::string getMessage() const { return message_; }

private:
    std::string message_;
};
