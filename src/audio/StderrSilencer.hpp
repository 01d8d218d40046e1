#pragma once

#include <streambuf>

/// While alive, nothing reaches standard error: neither SFML's error stream nor what the audio libraries
/// (OpenAL, ALSA) print there themselves. Opening a device that is not there makes each say so in several
/// lines; the player gets one warning of ours instead. Standard output, where that warning goes, stays.
class StderrSilencer
{
public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    int savedDescriptor_ = -1;
    std::streambuf* savedSfmlBuffer_ = nullptr;
};
