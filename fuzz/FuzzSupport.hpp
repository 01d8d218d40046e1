#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

/// Writes the fuzz input to a per-process file, since the loaders read files.
inline std::string writeInput(const std::uint8_t* data, std::size_t size, const char* extension)
{
    const std::string path = "/tmp/rotmarch-fuzz-" + std::to_string(getpid()) + extension;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}
