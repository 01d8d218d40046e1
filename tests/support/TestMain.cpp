// The tests read the game's data the way the game reads it from a working directory that holds data/. The
// build folder's data/ is the complete one (the checkout's has no generated files), so the tests run in the
// build folder, beside this program, wherever they are started from.
#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return RUN_ALL_TESTS();
}
