#include "CpuLoad.hpp"

#include "BenchScene.hpp"
#include "ChildProcess.hpp"
#include "FrameSamples.hpp"

#include "actors/Floor.hpp"
#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/Application.hpp"
#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/TestScene.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
constexpr const char* START = "start";
constexpr const char* UNOPTIMISED = "unoptimised";
/// The shipped level's costliest camera positions (GameBench --only=scan): as it was drawn before hidden floor
/// tiles were skipped and opaque tiles unblended, the middle of the house (all of the view over two floors,
/// most walls); as drawn now, the south edge of the house, where grass tiles reach in under the rooms.
constexpr const char* COSTLIEST_BEFORE = "1000,550";
constexpr const char* COSTLIEST_NOW = "700,1050";
constexpr int CROWD = 50;
constexpr std::uint32_t SEED = 7;
constexpr double FIRST_FRAME_TIMEOUT = 60.0;
constexpr auto FIRST_FRAME_POLL = std::chrono::milliseconds(10);
/// After the first frame: start-up work, the first frames' texture uploads and the scheduler settle.
constexpr double SETTLE_SECONDS = 2.0;
constexpr const char* REFERENCE = "BareWindow";
constexpr int MEASURED_NICENESS = -10;
constexpr const char* REFERENCE_LAYERS = "--layers=1";
/// Zombies stand on two rings around the player: inside the view, outside each other's and its reach.
constexpr float OUTER_RING_X = 330.0f, OUTER_RING_Y = 240.0f, INNER_RING_X = 190.0f, INNER_RING_Y = 130.0f;
constexpr float TAU = 6.2831853f;

sf::Vector2f ringPosition(sf::Vector2f centre, int index, int count)
{
    const bool outer = index % 2 == 0;
    const float angle = TAU * static_cast<float>(index) / static_cast<float>(count);
    return {centre.x + std::cos(angle) * (outer ? OUTER_RING_X : INNER_RING_X),
            centre.y + std::sin(angle) * (outer ? OUTER_RING_Y : INNER_RING_Y)};
}

bool parsePlace(const std::string& place, sf::Vector2f& at)
{
    if (place == START)
        return true;
    float x = 0.0f;
    float y = 0.0f;
    if (std::sscanf(place.c_str(), "%f,%f", &x, &y) != 2)
        return false;
    at = {x, y};
    return true;
}

double median(std::vector<double> values) { return FrameSamples::percentile(std::move(values), 0.5); }

/// Milliseconds of CPU time per presented frame, from percent of a core and frames per second.
double frameMs(double cpuPercent, double fps) { return fps > 0.0 ? cpuPercent * 10.0 / fps : 1e9; }
} // namespace

CpuLoad::CpuLoad(const std::string& self, const Settings& settings) : self_(self), settings_(settings) {}

std::string CpuLoad::referenceProgram() const
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return REFERENCE;
    std::string folder(path, static_cast<std::size_t>(length));
    return folder.substr(0, folder.rfind('/') + 1) + REFERENCE;
}

bool CpuLoad::firstFrame(ChildProcess& child, const char* name, const Case& measured)
{
    const auto started = std::chrono::steady_clock::now();
    while (child.bytesWritten() == 0)
    {
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!child.readAvailable() || waited > FIRST_FRAME_TIMEOUT)
        {
            std::fprintf(stderr, "FAIL cpu %s: %s did not present a frame in %.1f s (%s)\n",
                         measured.place.c_str(), name, waited, child.describeEnd().c_str());
            return false;
        }
        std::this_thread::sleep_for(FIRST_FRAME_POLL);
    }
    return true;
}

bool CpuLoad::measure(const Case& measured, Run& result) const
{
    std::vector<std::string> gameArguments = {GAME_CHILD, measured.place, std::to_string(measured.zombies)};
    if (settings_.unoptimisedGame)
        gameArguments.push_back(UNOPTIMISED);
    // One after the other: two SFML windows opening at once under Xvfb sometimes leave one waiting for
    // ever for its window to be mapped.
    ChildProcess reference(referenceProgram(), {REFERENCE_LAYERS});
    if (!firstFrame(reference, "the reference", measured))
        return false;
    ChildProcess game(self_, gameArguments);
    if (!firstFrame(game, "the game", measured))
        return false;
    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));

    const auto sample = [&](double& gameCpu, double& referenceCpu, std::size_t& gameFrames,
                            std::size_t& referenceFrames)
    {
        const bool running = game.readAvailable() && reference.readAvailable();
        gameCpu = game.cpuSeconds();
        referenceCpu = reference.cpuSeconds();
        gameFrames = game.bytesWritten();
        referenceFrames = reference.bytesWritten();
        return running;
    };
    double gameBefore = 0.0, referenceBefore = 0.0, gameAfter = 0.0, referenceAfter = 0.0;
    std::size_t gameFramesBefore = 0, referenceFramesBefore = 0, gameFramesAfter = 0, referenceFramesAfter = 0;
    const auto windowStart = std::chrono::steady_clock::now();
    bool running = sample(gameBefore, referenceBefore, gameFramesBefore, referenceFramesBefore);
    std::this_thread::sleep_for(std::chrono::duration<double>(settings_.seconds));
    running = sample(gameAfter, referenceAfter, gameFramesAfter, referenceFramesAfter) && running;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - windowStart).count();
    if (!running)
    {
        std::fprintf(stderr, "FAIL cpu %s: a program ended during the measurement\n", measured.place.c_str());
        return false;
    }
    result.gameCpu = 100.0 * (gameAfter - gameBefore) / elapsed;
    result.referenceCpu = 100.0 * (referenceAfter - referenceBefore) / elapsed;
    result.gameFps = static_cast<double>(gameFramesAfter - gameFramesBefore) / elapsed;
    result.referenceFps = static_cast<double>(referenceFramesAfter - referenceFramesBefore) / elapsed;
    return true;
}

bool CpuLoad::run()
{
    // Both programs, which inherit it, ahead of other work on a shared machine, so that they keep the frame
    // cap; where raising it is not allowed they run as they are.
    setpriority(PRIO_PROCESS, 0, MEASURED_NICENESS);
    const std::vector<Case> cases = {{START, 0},           {START, CROWD},           {COSTLIEST_BEFORE, 0},
                                     {COSTLIEST_BEFORE, CROWD}, {COSTLIEST_NOW, 0}, {COSTLIEST_NOW, CROWD}};
    bool good = true;
    int targetsMet = 0;
    std::printf("CPU time at the 60 fps cap over %.0f s, median of %d runs side by side with %s %s;\n"
                "ratio = the game's CPU time per frame over the reference's (at the cap the same as per second)\n",
                settings_.seconds, settings_.runs, REFERENCE, REFERENCE_LAYERS);
    std::printf("%-16s %7s | %6s %8s %5s | %6s %8s %5s | %5s | target %.2f | regression guard\n", "camera",
                "zombies", "game %", "ms/frame", "fps", "ref %", "ms/frame", "fps", "ratio", TARGET_RATIO);
    std::fflush(stdout);
    for (const Case& measured : cases)
    {
        std::vector<double> gameCpu, referenceCpu, gameFrameMs, referenceFrameMs, gameFps, referenceFps, ratios;
        for (int i = 0; i < settings_.runs; ++i)
        {
            Run result;
            if (!measure(measured, result))
                return false;
            gameCpu.push_back(result.gameCpu);
            referenceCpu.push_back(result.referenceCpu);
            gameFps.push_back(result.gameFps);
            referenceFps.push_back(result.referenceFps);
            gameFrameMs.push_back(frameMs(result.gameCpu, result.gameFps));
            referenceFrameMs.push_back(frameMs(result.referenceCpu, result.referenceFps));
            ratios.push_back(gameFrameMs.back() / referenceFrameMs.back());
        }
        const double ratio = median(ratios);
        const double guard = measured.zombies > 0 ? CROWD_GUARD : EMPTY_VIEW_GUARD;
        const bool targetMet = ratio <= TARGET_RATIO;
        targetsMet += targetMet ? 1 : 0;
        std::printf("%-16s %7d | %6.1f %8.2f %5.1f | %6.1f %8.2f %5.1f | %5.2f | %-11s | %.2f\n",
                    measured.place.c_str(), measured.zombies, median(gameCpu), median(gameFrameMs), median(gameFps),
                    median(referenceCpu), median(referenceFrameMs), median(referenceFps), ratio,
                    targetMet ? "met" : "missed", guard);
        std::fflush(stdout);
        if (!(ratio <= guard))
        {
            std::fprintf(stderr,
                         "FAIL cpu %s with %d zombies: %.2f times the reference's CPU time, above the regression "
                         "guard %.2f\n",
                         measured.place.c_str(), measured.zombies, ratio, guard);
            good = false;
        }
    }
    std::printf("target %.2f met in %d of %zu cases; the cases fail only above their regression guards\n",
                TARGET_RATIO, targetsMet, cases.size());
    return good;
}

int CpuLoad::gameChild(int argc, char** argv)
{
    sf::Vector2f at;
    if (argc < 2 || !parsePlace(argv[0], at))
        return 2;
    const bool atStart = std::strcmp(argv[0], START) == 0;
    const int zombies = std::atoi(argv[1]);
    if (argc > 2 && std::strcmp(argv[2], UNOPTIMISED) == 0)
    {
        Floor::setSkippingHiddenTiles(false);
        RenderWindowUser::setOpaqueUnblended(false);
    }

    // Alone under Xvfb the window may never get the focus; paused, the game would draw its menu instead.
    ::Settings settings = SettingsStore::instance()->settings();
    settings.pauseOnFocusLoss = false;
    SettingsStore::instance()->update(settings);

    seedRandomForTests(SEED);
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.init(std::move(owned));
    const BenchScene parts = BenchScene::of(*scene);
    parts.director->setMaxAlive(zombies);
    for (int i = 0; i < zombies; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);
    Player* player = Player::currentPlayer;
    if (atStart)
        at = player->getPosition();
    Camera::instance()->setCenter(at);

    const char presented = '.';
    while (!EventHandler::instance()->shouldQuit())
    {
        player->setPosition(at);
        player->setVelocity(0.0f, 0.0f);
        int placed = 0;
        for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
            if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)))
            {
                zombie->setPosition(ringPosition(at, placed++, zombies));
                zombie->setVelocity(0.0f, 0.0f);
            }
        application.runFrame();
        if (write(STDOUT_FILENO, &presented, 1) != 1)
            break;
    }
    application.shutdown();
    return 0;
}
