/*
 * Runs the level checker as a child process found beside the running executable and collects what
 * it prints. run spawns the checker with its standard output on a pipe and its standard error sent
 * to /dev/null. It reads the pipe until end of file, then waits for the child and maps the exit
 * status onto the class's constants. drawPicture uses run to have the checker write a preview PNG
 * into a hidden temporary file. It moves that file over the wanted picture only when the checker
 * read the level and the file exists.
 */
#include "app/CheckerProgram.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace
{
constexpr const char* CHECKER = "rotmarch-mapcheck";
/// The Level page's pictures, as the build draws the shipped ones.
constexpr const char* PICTURE_SIDE = "512";

/// Closes a descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    void reset()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};
} // namespace

std::string CheckerProgram::path()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the bare name is returned; posix_spawn, unlike
    // posix_spawnp, does not search PATH, so it is taken relative to the working directory.
    return error ? std::string(CHECKER) : (executable.parent_path() / CHECKER).string();
}

int CheckerProgram::run(const std::vector<std::string>& arguments, std::string& output)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return FAILED;
    Descriptor reading(pipeEnds[0]);
    Descriptor writing(pipeEnds[1]);
    const std::string program = path();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, reading.get());
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must close right after the spawn, or the read loop below
    // would never see end of file while this process still holds it open.
    writing.reset();
    if (started != 0)
        return FAILED;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(reading.get(), buffer.data(), buffer.size())) != 0;)
    {
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return FAILED;
    // Only a normal exit with status 0, 1 or 2 passes through; death by a signal or any higher
    // status gives FAILED.
    return WIFEXITED(status) && WEXITSTATUS(status) <= UNREADABLE ? WEXITSTATUS(status) : FAILED;
}

bool CheckerProgram::drawPicture(const std::string& levelFile, const std::string& pictureFile)
{
    std::error_code error;
    fs::create_directories(fs::path(pictureFile).parent_path(), error);
    // Hidden and ending in .png, which tells the checker the format.
    const fs::path picture(pictureFile);
    // The process id in the name keeps two running games from writing the same temporary file at
    // once.
    const std::string temporary =
        (picture.parent_path() / ("." + picture.stem().string() + "." + std::to_string(getpid()) + ".png"))
            .string();
    std::string ignored;
    const int status =
        run({"--preview", temporary, "--preview-size", PICTURE_SIDE, "--plain", levelFile}, ignored);
    const bool drawn = (status == PLAYABLE || status == HAS_ERRORS) && fs::is_regular_file(temporary, error);
    if (drawn)
        fs::rename(temporary, pictureFile, error);
    if (drawn && !error)
        return true;
    fs::remove(temporary, error);
    return false;
}
