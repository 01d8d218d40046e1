/*
 * Silences standard error for a scope: sf::err() loses its buffer and descriptor 2 points at
 * /dev/null until the destructor puts both back.
 */
#include "audio/StderrSilencer.hpp"

#include <SFML/System/Err.hpp>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

StderrSilencer::StderrSilencer()
{
    savedSfmlBuffer_ = sf::err().rdbuf(nullptr);
    // Flushing first keeps buffered text from landing on the wrong side of the switch.
    std::fflush(stderr);
    savedDescriptor_ = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink >= 0)
    {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

StderrSilencer::~StderrSilencer()
{
    std::fflush(stderr);
    if (savedDescriptor_ >= 0)
    {
        dup2(savedDescriptor_, STDERR_FILENO);
        close(savedDescriptor_);
    }
    sf::err().rdbuf(savedSfmlBuffer_);
    sf::err().clear();
}
