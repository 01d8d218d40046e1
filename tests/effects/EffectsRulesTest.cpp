#include "effects/Effects.hpp"

#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedSettings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
/// A minute a seed, rotmarch-sim's default: under the sanitizers the run looks for memory faults.
constexpr int FRAMES = 60 * 60;
#else
/// Two minutes of game time a seed: rounds, kills, boards broken and mended, the player hurt.
constexpr int FRAMES = 2 * 60 * 60;
#endif
/// Every kind of event is shown many times over in such a run.
constexpr std::uint64_t EVENTS_AT_LEAST = 200;

struct BotGame
{
    SimResult result;
    std::string recording;
    std::uint64_t eventsShown = 0;
};

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

/// The first line in which two texts differ, with its number; empty when they are the same.
std::string firstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string leftLine;
    std::string rightLine;
    for (int number = 1;; ++number)
    {
        const bool more = static_cast<bool>(std::getline(left, leftLine));
        const bool moreRight = static_cast<bool>(std::getline(right, rightLine));
        if (!more && !moreRight)
            return "";
        if (more != moreRight || leftLine != rightLine)
            return "line " + std::to_string(number) + ": '" + leftLine + "' / '" + rightLine + "'";
    }
}

/// rotmarch-sim --bot --seed N --frames F --restart-on-death --record FILE, in this process.
BotGame playBot(std::uint32_t seed)
{
    const std::string file = GameHarness::writeFile("effects-rules.replay", "");
    const std::uint64_t before = Effects::eventsShown();
    std::ostringstream out;
    BotGame run;
    run.result =
        SimRunner(SimOptions::parse({"--bot", "--seed", std::to_string(seed), "--frames",
                                     std::to_string(FRAMES), "--restart-on-death", "--record", file}),
                  out)
            .run();
    run.eventsShown = Effects::eventsShown() - before;
    run.recording = contentsOf(file);
    return run;
}
} // namespace

TEST(EffectsRulesTest, TheBotPlaysTheSameGameWithEffectsOnAndOff)
{
    ScopedSettings settings;
    for (std::uint32_t seed = 1; seed <= 5; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        settings.setEffects(true, true);
        const BotGame on = playBot(seed);
        settings.setEffects(false, false);
        const BotGame off = playBot(seed);

        EXPECT_GE(on.eventsShown, EVENTS_AT_LEAST) << "the effects were at work";
        EXPECT_EQ(off.eventsShown, 0u) << "and then were not";
        ASSERT_GE(on.result.log.size(), 3u);
        EXPECT_EQ(on.result.log, off.result.log);
        EXPECT_EQ(on.result.totals.kills, off.result.totals.kills);
        EXPECT_EQ(on.result.totals.points, off.result.totals.points);
        EXPECT_EQ(on.result.totals.deaths, off.result.totals.deaths);
        // The bot answers what it sees each frame: the same input means it saw the same game throughout.
        EXPECT_EQ(firstDifference(on.recording, off.recording), "");
    }
}
