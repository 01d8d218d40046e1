/*
 * Checks that clamp maps every float, infinities and NaN included, into the range; NaN becomes
 * zero and is then clamped, so in 0.2..0.5 it gives 0.2.
 */
#include "core/MathUtil.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MathUtilTest, ClampHoldsEveryFloatInRangeNaNAsZero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float value, min, max, expected;
    } cases[] = {
        {0.5f, 0.0f, 1.0f, 0.5f},   {-0.1f, 0.0f, 1.0f, 0.0f},  {1.5f, 0.0f, 1.0f, 1.0f},
        {inf, 0.0f, 1.0f, 1.0f},    {-inf, 0.0f, 1.0f, 0.0f},   {nan, 0.0f, 1.0f, 0.0f},
        {-nan, 0.0f, 255.0f, 0.0f}, {nan, -1e15f, 1e15f, 0.0f}, {nan, 0.2f, 0.5f, 0.2f},
    };
    for (const auto& c : cases)
    {
        const float held = clamp(c.value, c.min, c.max);
        // NaN compares unequal to everything, so this separate check names that failure plainly.
        EXPECT_FALSE(std::isnan(held)) << c.value;
        EXPECT_EQ(held, c.expected) << c.value << " in " << c.min << ".." << c.max;
    }
}
