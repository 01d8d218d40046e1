/*
 * Checks GroundMarks as a store of fixed capacity that drops its oldest mark when full, and drops
 * each mark once it has been stepped LIFE_FRAMES times. It also checks the fadeAt curve. Each test
 * mark carries its number in position.x, so the order of what is kept can be read back.
 */
#include "effects/GroundMarks.hpp"

#include <gtest/gtest.h>

namespace
{
// Stores the number as x so numberOf can read it back.
GroundMark numbered(std::size_t number)
{
    GroundMark mark;
    mark.position = {static_cast<float>(number), 0.0f};
    return mark;
}

float numberOf(const GroundMark& mark)
{
    return mark.position.x;
}
} // namespace

TEST(GroundMarksTest, HoldAtMostTheCapacityAndRecycleTheOldestFirst)
{
    constexpr std::size_t CAPACITY = GroundMarks::CAPACITY;
    constexpr std::size_t EXTRA = 44;
    GroundMarks marks;
    for (std::size_t i = 0; i < CAPACITY + EXTRA; ++i)
    {
        marks.add(numbered(i));
        ASSERT_EQ(marks.count(), std::min(i + 1, CAPACITY)) << "after mark " << i;
    }
    // The first EXTRA marks made room; the rest are kept oldest first, in the order they came.
    for (std::size_t i = 0; i < CAPACITY; ++i)
        ASSERT_EQ(numberOf(marks.at(i)), static_cast<float>(EXTRA + i)) << "position " << i;

    marks.add(numbered(1000));
    // One more mark pushes out number EXTRA: the oldest is now EXTRA + 1 and the newest is last.
    EXPECT_EQ(numberOf(marks.at(0)), static_cast<float>(EXTRA + 1));
    EXPECT_EQ(numberOf(marks.at(CAPACITY - 1)), 1000.0f);
}

TEST(GroundMarksTest, FadeOverTheirLifeAndThenGoOldestFirst)
{
    constexpr int LIFE = GroundMarks::LIFE_FRAMES;
    const int fadeStart = static_cast<int>(GroundMarks::FADE_FROM * LIFE);
    struct Case
    {
        int age;
        float fade;
    };
    // Fade stays at 1 up to FADE_FROM times LIFE, is 0.5 halfway between that and LIFE, and is 0
    // from LIFE on.
    for (const Case& c : {Case{0, 1.0f}, Case{fadeStart, 1.0f}, Case{(fadeStart + LIFE) / 2, 0.5f},
                          Case{LIFE, 0.0f}, Case{LIFE + 10, 0.0f}})
        EXPECT_NEAR(GroundMarks::fadeAt(c.age), c.fade, 1e-3f) << "age " << c.age;
    EXPECT_LT(GroundMarks::fadeAt(fadeStart + 100), GroundMarks::fadeAt(fadeStart + 50));

    GroundMarks marks;
    marks.add(numbered(1));
    for (int frame = 0; frame < LIFE / 2; ++frame)
        marks.step();
    marks.add(numbered(2));
    // Brings the first mark to LIFE - 1 steps; the second has had fewer.
    for (int frame = LIFE / 2; frame < LIFE - 1; ++frame)
        marks.step();
    ASSERT_EQ(marks.count(), 2u) << "the first is in its last frame";
    // The step that makes LIFE removes the first mark.
    marks.step();
    ASSERT_EQ(marks.count(), 1u);
    EXPECT_EQ(numberOf(marks.at(0)), 2.0f);
    // The second mark reaches LIFE steps whether LIFE is odd or even, since LIFE - LIFE/2 + LIFE/2
    // = LIFE.
    for (int frame = 0; frame < LIFE / 2; ++frame)
        marks.step();
    EXPECT_EQ(marks.count(), 0u);
}
