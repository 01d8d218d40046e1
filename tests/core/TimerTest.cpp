/*
 * Tests Timer, which counts a duration down by fixed steps, and the seeded random helpers.
 * stepsToExpire counts TIMER_STEP updates until a started timer reports expiry, which shows how
 * single-precision rounding sets a duration's length in frames. The other tests cover a
 * never-started timer, progress, a new duration taking effect only on reset, and the inclusive
 * ranges and repeatable sequences of randomInt and randomFloat.
 */
#include "core/Random.hpp"
#include "core/Timer.hpp"

#include <gtest/gtest.h>

namespace
{
int stepsToExpire(float seconds)
{
    Timer timer;
    timer.start(seconds);
    int steps = 0;
    while (!timer.isExpired())
    {
        timer.update(TIMER_STEP);
        ++steps;
    }
    return steps;
}
} // namespace

TEST(TimerTest, SinglePrecisionStepsDecideHowManyFramesADurationLasts)
{
    struct Case
    {
        float seconds;
        int steps;
    };
    // The float step is slightly above 1/60, yet 0.1 s needs a seventh step and 1 s a 61st.
    const Case cases[] = {{0.1f, 7}, {1.0f / 12.0f, 6}, {1.0f, 61}, {0.3f, 18}, {0.5f, 30}, {1.5f, 91}};
    for (const Case& c : cases)
        EXPECT_EQ(stepsToExpire(c.seconds), c.steps) << c.seconds << " s";
}

TEST(TimerTest, NeverGoesNegativeAndStartsExpired)
{
    Timer timer;
    // Before any start the timer counts as expired with full progress, and updating it keeps
    // remaining at zero.
    EXPECT_TRUE(timer.isExpired());
    EXPECT_FLOAT_EQ(timer.getProgress(), 1.0f);
    timer.update(TIMER_STEP);
    EXPECT_EQ(timer.getRemaining(), 0.0f);

    timer.start(0.01f);
    // 0.01 s is shorter than one step, so a single update would go past zero; remaining is held at
    // zero instead.
    timer.update(TIMER_STEP);
    EXPECT_EQ(timer.getRemaining(), 0.0f);
    EXPECT_TRUE(timer.isExpired());
}

TEST(TimerTest, ProgressAndDurationChanges)
{
    Timer timer;
    timer.start(2.0f);
    EXPECT_FLOAT_EQ(timer.getProgress(), 0.0f);
    timer.update(0.5f);
    // 0.5 s of a 2 s duration gives a progress of 0.25.
    EXPECT_FLOAT_EQ(timer.getProgress(), 0.25f);

    // A new duration waits for the next reset or start.
    timer.setDuration(10.0f);
    EXPECT_FLOAT_EQ(timer.getRemaining(), 1.5f);
    timer.reset();
    EXPECT_FLOAT_EQ(timer.getRemaining(), 10.0f);

    Timer zero;
    zero.setDuration(0.0f);
    // A zero duration counts as complete, with progress 1.
    EXPECT_FLOAT_EQ(zero.getProgress(), 1.0f);
}

TEST(RandomTest, RangesIncludeBothEndsAndDegenerateRangesAreSafe)
{
    seedRandomForTests(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i)
    {
        const int v = randomInt(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        sawMin |= v == 0;
        sawMax |= v == 3;
        const float f = randomFloat(-5.0f, 5.0f);
        ASSERT_GE(f, -5.0f);
        ASSERT_LE(f, 5.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(randomInt(4, 4), 4);
    // A reversed range returns its first argument, 0.
    EXPECT_EQ(randomInt(0, -1), 0);
    EXPECT_EQ(randomFloat(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SeedingRepeatsTheSequence)
{
    seedRandomForTests(42);
    const int a = randomInt(0, 1000000);
    const float b = randomFloat(0.0f, 1.0f);
    seedRandomForTests(42);
    // Reseeding with the same value repeats the same int and then the same float.
    EXPECT_EQ(randomInt(0, 1000000), a);
    EXPECT_EQ(randomFloat(0.0f, 1.0f), b);
}
