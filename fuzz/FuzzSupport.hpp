#pragma once

#include "core/Exception.hpp"
#include "scenes/GameData.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

/// Called once by libFuzzer: the game's data is found as the game finds it (the build folder's data/,
/// beside the fuzzer), so that levels and zombies get their images and definitions.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    try
    {
        GameData::locate();
    }
    catch (const Exception& error)
    {
        std::fprintf(stderr, "Error: %s\n", error.getMessage().c_str());
        std::exit(1);
    }
    return 0;
}

/// Writes the fuzz input to a per-process file, since the loaders read files.
inline std::string writeInput(const std::uint8_t* data, std::size_t size, const char* extension)
{
    const std::string path = "/tmp/rotmarch-fuzz-" + std::to_string(getpid()) + extension;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}
