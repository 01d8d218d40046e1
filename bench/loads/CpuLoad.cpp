/*
 * Measures the game's CPU time per presented frame against a reference program, with both running
 * as child processes side by side. run walks six cases: three camera places, each with no zombies
 * and with a crowd. For each case it calls measure several times, alternating which child starts
 * first, and prints medians and the ratio judged against target and guard. measure starts each
 * child in turn, waits for its first frame, lets both settle, then samples /proc CPU time and
 * frame bytes at both ends of a fixed sleep. gameChild is the other side: it runs the real frame
 * loop with the player and zombies pinned and writes one byte per presented frame to stdout. At
 * frame 0 it also writes the zombie sprites into the scratch folder, where the reference reads
 * them.
 */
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
#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace
{
// Words of the game child's command line: measure and faultWord build it from these, and gameChild
// and parsePlace compare against the same constants.
constexpr const char* START = "start";
constexpr const char* UNOPTIMISED = "unoptimised";
constexpr const char* END_EARLY = "end-early";
constexpr const char* PAUSED = "paused";
constexpr const char* BLANK = "blank";
constexpr const char* SPRITES = "sprites=";
/// What the game child writes for each presented frame: the game drawn and running, paused, or nothing drawn.
constexpr char PRESENTED = '.';
// measure's check fails the case when any byte read from the start of the settle onwards is one of
// these rather than PRESENTED.
constexpr char PRESENTED_PAUSED = 'p';
constexpr char PRESENTED_NOTHING = '0';
/// When the planted faults act, in frames of the game child: after its first frame, and before the
/// measurement ends (settling takes 2 s).
constexpr int FAULT_FRAME = 1;
// At the 60 fps cap, 150 frames are about 2.5 s: past the 2 s settle, so the child's exit falls
// inside the measured window.
constexpr int END_EARLY_FRAMES = 150;
/// The shipped level's costliest camera positions (GameBench --only=scan): as it was drawn before hidden floor
/// tiles were skipped and opaque tiles unblended, the middle of the house (all of the view over two floors,
/// most walls); as drawn now, the south edge of the house, where grass tiles reach in under the rooms.
constexpr const char* COSTLIEST_BEFORE = "1000,550";
constexpr const char* COSTLIEST_NOW = "700,1050";
constexpr int CROWD = 50;
// Fixed seed, so every game child spawns its zombies alike.
constexpr std::uint32_t SEED = 7;
// Seconds a child may take to write its first frame byte before firstFrame gives up on it.
constexpr double FIRST_FRAME_TIMEOUT = 60.0;
constexpr auto FIRST_FRAME_POLL = std::chrono::milliseconds(10);
/// After the first frame: start-up work, the first frames' texture uploads and the scheduler settle.
constexpr double SETTLE_SECONDS = 2.0;
// referenceProgram looks for this name in the folder of this executable, and falls back to the
// bare name when /proc/self/exe cannot be read.
constexpr const char* REFERENCE = "BareWindow";
// A negative niceness raises priority, which needs privilege; without it setpriority fails and run
// goes on at the inherited priority.
constexpr int MEASURED_NICENESS = -10;
// The reference's arguments: one layer, and, for crowded cases, the sprite file's path appended to
// --sprites=.
constexpr const char* REFERENCE_LAYERS = "--layers=1";
constexpr const char* REFERENCE_SPRITES = "--sprites=";
/// Zombies stand on two rings around the player: inside the view, outside each other's and its reach.
constexpr float OUTER_RING_X = 330.0f, OUTER_RING_Y = 240.0f, INNER_RING_X = 190.0f, INNER_RING_Y = 130.0f;
// A full turn in radians, so the indices spread evenly round the rings.
constexpr float TAU = 6.2831853f;

// Even indices go on the outer ellipse and odd ones on the inner, each at index/count of a full
// turn, so neighbours alternate rings. With count 50, index 0 sits at centre + (330, 0) and index
// 1 at 7.2 degrees on the inner ring.
sf::Vector2f ringPosition(sf::Vector2f centre, int index, int count)
{
    const bool outer = index % 2 == 0;
    const float angle = TAU * static_cast<float>(index) / static_cast<float>(count);
    return {centre.x + std::cos(angle) * (outer ? OUTER_RING_X : INNER_RING_X),
            centre.y + std::sin(angle) * (outer ? OUTER_RING_Y : INNER_RING_Y)};
}

// Accepts "start" and leaves at untouched; gameChild then replaces it with the player's position.
// Otherwise it accepts two floats such as "700,1050". Anything else is rejected with at left as it
// was.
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

// Takes its own copy and moves it into percentile, so the caller's vector is left as it was.
double median(std::vector<double> values) { return FrameSamples::percentile(std::move(values), 0.5); }

/// Milliseconds of CPU time per presented frame, from percent of a core and frames per second.
double frameMs(double cpuPercent, double fps) { return fps > 0.0 ? cpuPercent * 10.0 / fps : 1e9; }

// Gives the word the game child receives for the planted fault; kinds this load does not plant
// give nullptr, and measure then adds no word.
const char* faultWord(FaultInjection::Kind fault)
{
    switch (fault)
    {
    case FaultInjection::OVERDRAW:
        return UNOPTIMISED;
    case FaultInjection::END_EARLY:
        return END_EARLY;
    case FaultInjection::PAUSED:
        return PAUSED;
    case FaultInjection::BLANK:
        return BLANK;
    default:
        return nullptr;
    }
}

/// A point of the world where the window shows it, as the camera's view maps it (the window is 800 by 600,
/// its letterbox the whole window).
sf::Vector2f onScreen(sf::Vector2f world)
{
    // The camera transform yields clip coordinates in -1..1 with y up; the next lines flip y and
    // scale to pixels. Clip (0,0) lands at (400,300), and (-1,1) at the top-left corner (0,0).
    const sf::Vector2f clip = Camera::instance()->getTransform().transformPoint(world);
    const sf::Vector2u size = RenderWindowUser::getSize();
    return {(clip.x + 1.0f) * 0.5f * static_cast<float>(size.x),
            (1.0f - clip.y) * 0.5f * static_cast<float>(size.y)};
}

/// The zombies' sprites as the window shows them, for the reference to draw the same: a line naming the
/// texture (saved beside the file) and its smoothing, then per sprite its four corners on screen with their
/// texture coordinates and its colour.
bool writeSprites(const Scene& scene, const std::string& path)
{
    // Writes to a .tmp file and renames it over path at the end, so the reference only ever opens
    // a file that was written whole.
    std::ofstream out(path + ".tmp");
    const sf::Texture* texture = nullptr;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        // Only zombies with a sprite are written; every other object is skipped.
        const auto* zombie = dynamic_cast<const Zombie*>(scene.getObject(i));
        const sf::Sprite* sprite = zombie ? zombie->getSprite() : nullptr;
        if (!sprite)
            continue;
        // The texture comes from the first zombie's sprite and is saved once, and the header line
        // names that one texture for every sprite. A missing texture or a failed save abandons the
        // file.
        if (!texture)
        {
            texture = sprite->getTexture();
            if (!texture || !texture->copyToImage().saveToFile(path + ".png"))
                return false;
            out << path << ".png " << (texture->isSmooth() ? 1 : 0) << '\n';
        }
        // Local bounds give the untransformed corners. The sprite's transform takes each one to
        // the world and onScreen takes it to pixels. Each is paired with the texture rectangle's
        // corner in the same order, clockwise from top-left.
        const sf::FloatRect local = sprite->getLocalBounds();
        const sf::IntRect rect = sprite->getTextureRect();
        const sf::Vector2f corners[] = {
            {0.0f, 0.0f}, {local.width, 0.0f}, {local.width, local.height}, {0.0f, local.height}};
        const sf::Vector2f texels[] = {
            {static_cast<float>(rect.left), static_cast<float>(rect.top)},
            {static_cast<float>(rect.left + rect.width), static_cast<float>(rect.top)},
            {static_cast<float>(rect.left + rect.width), static_cast<float>(rect.top + rect.height)},
            {static_cast<float>(rect.left), static_cast<float>(rect.top + rect.height)}};
        for (int corner = 0; corner < 4; ++corner)
        {
            const sf::Vector2f at = onScreen(sprite->getTransform().transformPoint(corners[corner]));
            out << at.x << ' ' << at.y << ' ' << texels[corner].x << ' ' << texels[corner].y << ' ';
        }
        const sf::Color colour = sprite->getColor();
        out << int(colour.r) << ' ' << int(colour.g) << ' ' << int(colour.b) << ' ' << int(colour.a) << '\n';
    }
    out.close();
    std::error_code error;
    std::filesystem::rename(path + ".tmp", path, error);
    // False when no zombie had a sprite, when a write failed or when the rename failed.
    return texture && out && !error;
}

} // namespace

// mkdtemp fills in the X's and creates the folder; on failure scratch_ stays empty and the
// destructor removes nothing.
CpuLoad::CpuLoad(const std::string& self, const Settings& settings) : self_(self), settings_(settings)
{
    char scratch[] = "/tmp/rotmarch-cpu-XXXXXX";
    if (mkdtemp(scratch))
        scratch_ = scratch;
}

CpuLoad::~CpuLoad()
{
    std::error_code ignored;
    if (!scratch_.empty())
        std::filesystem::remove_all(scratch_, ignored);
}

// One path per case, such as scratch/sprites-700,1050-50, so every run of a case writes and reads
// the same file; that is how a reference started first can draw the sprites of the run before.
std::string CpuLoad::spritesFile(const Case& measured) const
{
    return scratch_ + "/sprites-" + measured.place + "-" + std::to_string(measured.zombies);
}

std::string CpuLoad::referenceProgram() const
{
    // readlink does not end the string, hence the one byte held back and the explicit length
    // below.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return REFERENCE;
    std::string folder(path, static_cast<std::size_t>(length));
    return folder.substr(0, folder.rfind('/') + 1) + REFERENCE;
}

// Polls every 10 ms until any byte has arrived. It fails as soon as readAvailable reports the pipe
// closed, so a child that died is reported at once, with how it ended, rather than after the
// timeout.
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

bool CpuLoad::measure(const Case& measured, bool gameFirst, Run& result) const
{
    const std::string sprites = spritesFile(measured);
    // The game child is this same executable, run with GAME_CHILD followed by the place and the
    // zombie count.
    std::vector<std::string> gameArguments = {GAME_CHILD, measured.place, std::to_string(measured.zombies)};
    std::vector<std::string> referenceArguments = {REFERENCE_LAYERS};
    // Only crowded cases name a sprite file: the game writes it and the reference draws it.
    if (measured.zombies > 0)
    {
        gameArguments.push_back(SPRITES + sprites);
        referenceArguments.push_back(REFERENCE_SPRITES + sprites);
    }
    if (const char* word = faultWord(settings_.fault))
        gameArguments.push_back(word);
    // One after the other: two SFML windows opening at once under Xvfb sometimes leave one waiting for
    // ever for its window to be mapped. The reference draws the sprites the game wrote at its first frame,
    // in this run or the one before.
    std::unique_ptr<ChildProcess> game;
    std::unique_ptr<ChildProcess> reference;
    // The body runs twice, once per child, in the order gameFirst gives. A false return destroys
    // any child already started, whose destructor kills it.
    for (const bool startingGame : {gameFirst, !gameFirst})
    {
        auto& child = startingGame ? game : reference;
        child = startingGame ? std::make_unique<ChildProcess>(self_, gameArguments)
                             : std::make_unique<ChildProcess>(referenceProgram(), referenceArguments);
        if (!firstFrame(*child, startingGame ? "the game" : "the reference", measured))
            return false;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
    // bytesWritten counts only bytes read so far, and the settle's bytes are not read until the
    // first sample. The check after the window therefore covers every frame from the settle
    // onwards.
    const std::size_t gameFramesMarked = game->bytesOf(PRESENTED);
    const std::size_t gameFramesSeen = game->bytesWritten();

    // Reads both pipes before taking CPU time and frame counts, so the counts are current; false
    // when either pipe has closed.
    const auto sample =
        [&](double& gameCpu, double& referenceCpu, std::size_t& gameFrames, std::size_t& referenceFrames)
    {
        const bool running = game->readAvailable() && reference->readAvailable();
        gameCpu = game->cpuSeconds();
        referenceCpu = reference->cpuSeconds();
        gameFrames = game->bytesWritten();
        referenceFrames = reference->bytesWritten();
        return running;
    };
    double gameBefore = 0.0, referenceBefore = 0.0, gameAfter = 0.0, referenceAfter = 0.0;
    std::size_t gameFramesBefore = 0, referenceFramesBefore = 0, gameFramesAfter = 0, referenceFramesAfter = 0;
    const auto windowStart = std::chrono::steady_clock::now();
    bool running = sample(gameBefore, referenceBefore, gameFramesBefore, referenceFramesBefore);
    std::this_thread::sleep_for(std::chrono::duration<double>(settings_.seconds));
    // The second sample is taken even after the first saw a child end, and a failure in either one
    // marks the run.
    running = sample(gameAfter, referenceAfter, gameFramesAfter, referenceFramesAfter) && running;
    // Spans the sleep plus both samples; the rates below divide by this rather than by
    // settings_.seconds.
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - windowStart).count();
    if (!running)
    {
        std::fprintf(stderr, "FAIL cpu %s: a program ended during the measurement\n", measured.place.c_str());
        return false;
    }
    const std::size_t paused = game->bytesOf(PRESENTED_PAUSED);
    const std::size_t blank = game->bytesOf(PRESENTED_NOTHING);
    // Every byte since the counts above must be a plain presented frame; a single 'p' or '0' makes
    // the two growths differ. The counts printed are totals over the child's life.
    if (game->bytesWritten() - gameFramesSeen != game->bytesOf(PRESENTED) - gameFramesMarked)
    {
        std::fprintf(stderr, "FAIL cpu %s: the game presented %zu frames paused and %zu that drew nothing\n",
                     measured.place.c_str(), paused, blank);
        return false;
    }
    // Percent of one core: 0.2 s of CPU over a 4 s window gives 5. Frames per second are frame
    // bytes over the same window.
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
    // Six cases: each camera place with no zombies and with CROWD.
    const std::vector<Case> cases = {{START, 0},           {START, CROWD},           {COSTLIEST_BEFORE, 0},
                                     {COSTLIEST_BEFORE, CROWD}, {COSTLIEST_NOW, 0}, {COSTLIEST_NOW, CROWD}};
    bool good = true;
    int targetsMet = 0;
    std::printf(
        "CPU time at the 60 fps cap over %.0f s, median of %d runs side by side with %s %s (and, with\n"
        "zombies in view, the game's zombie sprites), the first to start alternating;\n"
        "ratio = the game's CPU time per frame over the reference's (at the cap the same as per second)\n",
        settings_.seconds, settings_.runs, REFERENCE, REFERENCE_LAYERS);
    std::printf("%-16s %7s | %6s %8s %5s | %6s %8s %5s | %5s | target      | regression guard\n", "camera",
                "zombies", "game %", "ms/frame", "fps", "ref %", "ms/frame", "fps", "ratio");
    std::fflush(stdout);
    for (const Case& measured : cases)
    {
        std::vector<double> gameCpu, referenceCpu, gameFrameMs, referenceFrameMs, gameFps, referenceFps, ratios;
        // Even runs start the game first and odd runs the reference, so with the default 5 runs
        // the game starts first three times.
        for (int i = 0; i < settings_.runs; ++i)
        {
            Run result;
            // A child that fails to start or ends early stops the whole load at once, with no
            // table line for the case.
            if (!measure(measured, i % 2 == 0, result))
                return false;
            gameCpu.push_back(result.gameCpu);
            referenceCpu.push_back(result.referenceCpu);
            gameFps.push_back(result.gameFps);
            referenceFps.push_back(result.referenceFps);
            // Per-frame CPU keeps the ratio fair when one program drops below the cap. Game 12% at
            // 60 fps is 2 ms per frame and reference 10% at 50 fps is also 2 ms, a ratio of 1.0,
            // where percent alone would give 1.2.
            gameFrameMs.push_back(frameMs(result.gameCpu, result.gameFps));
            referenceFrameMs.push_back(frameMs(result.referenceCpu, result.referenceFps));
            ratios.push_back(gameFrameMs.back() / referenceFrameMs.back());
        }
        // The median of per-run ratios, not a ratio of medians, so each pair measured together
        // stays paired.
        const double ratio = median(ratios);
        const double guard = measured.zombies > 0 ? CROWD_GUARD : EMPTY_VIEW_GUARD;
        const double target = measured.zombies > 0 ? CROWD_TARGET_RATIO : TARGET_RATIO;
        // A missed target is only reported; only the guard below fails the case.
        const bool targetMet = ratio <= target;
        targetsMet += targetMet ? 1 : 0;
        std::printf("%-16s %7d | %6.1f %8.2f %5.1f | %6.1f %8.2f %5.1f | %5.2f | %.2f %-6s | %.2f\n",
                    measured.place.c_str(), measured.zombies, median(gameCpu), median(gameFrameMs),
                    median(gameFps), median(referenceCpu), median(referenceFrameMs), median(referenceFps),
                    ratio, target, targetMet ? "met" : "missed", guard);
        std::fflush(stdout);
        // Written as a negation so that a NaN ratio fails too.
        if (!(ratio <= guard))
        {
            std::fprintf(stderr,
                         "FAIL cpu %s with %d zombies: %.2f times the reference's CPU time, above the regression "
                         "guard %.2f\n",
                         measured.place.c_str(), measured.zombies, ratio, guard);
            good = false;
        }
    }
    std::printf("targets met in %d of %zu cases; the cases fail only above their regression guards\n",
                targetsMet, cases.size());
    return good;
}

int CpuLoad::gameChild(int argc, char** argv)
{
    sf::Vector2f at;
    // argv begins after GAME_CHILD: argv[0] is the place and argv[1] the zombie count. With fewer
    // than two, or an unreadable place, it returns 2 before any window opens.
    if (argc < 2 || !parsePlace(argv[0], at))
        return 2;
    const bool atStart = std::strcmp(argv[0], START) == 0;
    // A count that is not a number becomes 0.
    const int zombies = std::atoi(argv[1]);
    std::string sprites;
    const char* fault = "";
    // An argument starting with sprites= names the sprite file; any other is taken as the fault
    // word, the last one winning.
    for (int i = 2; i < argc; ++i)
    {
        if (std::strncmp(argv[i], SPRITES, std::strlen(SPRITES)) == 0)
            sprites = argv[i] + std::strlen(SPRITES);
        else
            fault = argv[i];
    }
    // The unoptimised fault turns off both drawing savings for the whole child, so its floors are
    // drawn as before.
    if (std::strcmp(fault, UNOPTIMISED) == 0)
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
    // Caps the director at the zombies spawned here; zombie i goes to spawn point i modulo their
    // count.
    parts.director->setMaxAlive(zombies);
    for (int i = 0; i < zombies; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);
    Player* player = Player::currentPlayer;
    if (atStart)
        at = player->getPosition();
    Camera::instance()->setCenter(at);

    bool gone = false;
    for (int frame = 0; !EventHandler::instance()->shouldQuit(); ++frame)
    {
        std::vector<sf::Event> injected;
        // The planted fault takes the game's scene away: the frames go on, drawing nothing.
        if (frame == FAULT_FRAME && std::strcmp(fault, BLANK) == 0)
        {
            SceneManager::instance()->popAll();
            gone = true;
        }
        // Every frame puts the player and the zombies back and stops them. placed counts only
        // zombies, so the ring slots run from 0 to count-1 whatever other objects lie between
        // them.
        if (!gone)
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
            // The paused fault presses Escape once, at frame 1, through the events given to
            // runFrame.
            if (frame == FAULT_FRAME && std::strcmp(fault, PAUSED) == 0)
                injected.push_back(BenchScene::escapePressed());
        }
        application.runFrame(injected);
        // The sprites are written after frame 0 has run, with the zombies on their rings. A
        // failure ends the child with 1 before any frame byte, so firstFrame reports it.
        if (frame == 0 && !sprites.empty() && !writeSprites(*scene, sprites))
        {
            std::fprintf(stderr, "the zombie sprites could not be written to %s\n", sprites.c_str());
            return 1;
        }
        // No draw calls outranks everything; otherwise a popped scene or a paused game gives 'p',
        // and only a drawn, running frame gives '.'.
        const char presented = RenderWindowUser::getLastFrameDrawCalls() == 0 ? PRESENTED_NOTHING
                               : gone || BenchScene::paused(*scene)           ? PRESENTED_PAUSED
                                                                              : PRESENTED;
        // One byte per frame; a failed write ends the loop and the child shuts down normally.
        if (write(STDOUT_FILENO, &presented, 1) != 1)
            break;
        // With the end-early fault, frames 0 to 150 run, so the child writes 151 frame bytes and
        // exits.
        if (frame >= END_EARLY_FRAMES && std::strcmp(fault, END_EARLY) == 0)
            break;
    }
    application.shutdown();
    return 0;
}
