/*
 * Checks PowerUpInfo::load on the shipped power-ups file, on partial files whose omitted elements
 * keep the values of a default-built PowerUpInfo, and on bad files. Bad files must throw a message
 * that names the path. file() wraps its text in the powerups root element.
 */
#include "game/data/PowerUpInfo.hpp"

#include "support/GameHarness.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string file(const std::string& inside)
{
    return "<powerups>" + inside + "</powerups>";
}
} // namespace

TEST(PowerUpInfoTest, TheShippedFileReads)
{
    // Pins the shipped values, so changing the data file means updating these numbers.
    const PowerUpInfo info = PowerUpInfo::load(POWER_UPS_FILE);
    EXPECT_EQ(info.drops.maxPerRound, 4);
    EXPECT_FLOAT_EQ(info.instaKillTime, 30.0f);
    EXPECT_FLOAT_EQ(info.doublePointsTime, 30.0f);
    EXPECT_EQ(info.nukePoints, 400);
    EXPECT_EQ(info.carpenterPoints, 200);
    EXPECT_FLOAT_EQ(info.lifetime, 26.0f);
    EXPECT_FLOAT_EQ(info.blinkTime, 5.0f);
}

TEST(PowerUpInfoTest, LeftOutElementsKeepTheirDefaultsAndGivenOnesCount)
{
    // A default-built PowerUpInfo supplies the values that omitted elements must keep.
    const PowerUpInfo defaults;
    const PowerUpInfo info = PowerUpInfo::load(GameHarness::writeFile(
        "powerups.xml", file("<drops><maxPerRound>2</maxPerRound></drops><nukePoints>50</nukePoints>")));
    EXPECT_EQ(info.drops.maxPerRound, 2);
    EXPECT_EQ(info.nukePoints, 50);
    EXPECT_EQ(info.drops.pointsStep, defaults.drops.pointsStep);
    EXPECT_FLOAT_EQ(info.drops.chancePerKill, defaults.drops.chancePerKill);
    EXPECT_FLOAT_EQ(info.instaKillTime, defaults.instaKillTime);
}

TEST(PowerUpInfoTest, BadFilesAndNumbersAreRefusedWithThePath)
{
    struct Case
    {
        const char* what;
        std::string contents;
    };
    // Refused: XML that is not well formed, a different root element, non-finite or negative
    // times, a blink time longer than the lifetime, a chance above one, a negative cap, and
    // negative points.
    const std::vector<Case> cases = {
        {"not XML", "<powerups><drops>"},
        {"another root", "<weapons/>"},
        {"a time that is not a number", file("<instaKillTime>nan</instaKillTime>")},
        {"an endless time", file("<doublePointsTime>inf</doublePointsTime>")},
        {"a negative time", file("<lifetime>-1</lifetime>")},
        {"blinking longer than it lies", file("<lifetime>4</lifetime><blinkTime>5</blinkTime>")},
        {"a chance above one", file("<drops><chancePerKill>1.5</chancePerKill></drops>")},
        {"a negative cap", file("<drops><maxPerRound>-1</maxPerRound></drops>")},
        {"negative points", file("<carpenterPoints>-200</carpenterPoints>")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = GameHarness::writeFile("powerups.xml", c.contents);
        EXPECT_EQ(thrownMessage([&] { PowerUpInfo::load(path); }), "Could not load power-up data: " + path);
    }
    const std::string missing = "no/such/powerups.xml";
    // For a file that does not exist, only the start of the message is checked.
    EXPECT_NE(thrownMessage([&] { PowerUpInfo::load(missing); }).find("Could not load power-up data: "),
              std::string::npos);
}
