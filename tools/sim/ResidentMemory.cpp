/*
 * Reads the VmRSS line; strtol skips the padding after the colon and stops at the " kB" unit.
 */
#include "sim/ResidentMemory.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}
