#pragma once

#include <string>

/// A file of the checkout (a fixture, a guide, a source), by its path from the checkout's root: the tests run
/// in the build folder (TestMain.cpp).
inline std::string sourceFile(const std::string& name)
{
    return std::string(ROTMARCH_SOURCE_DIR) + "/" + name;
}
