/*
 * Table-driven checks of how forms::roundHalfEven turns a double into an int: halves go to the
 * even neighbour, values beyond the range stop at INT_MIN or INT_MAX, and NaN gives 0.
 */
#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "platform/forms/units.h"

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},      {3.5, 4},     {-0.5, 0},    {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {323.5, 324}, {324.5, 324}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::roundHalfEven(c.value), c.expected) << c.value;
}

TEST(RoundHalfEven, ClampsOutOfRangeValues)
{
    EXPECT_EQ(forms::roundHalfEven(1e12), INT_MAX);
    EXPECT_EQ(forms::roundHalfEven(-1e12), INT_MIN);
}

TEST(RoundHalfEven, WhatIsNoNumberOrEndlessStaysAWholeNumberInRange)
{
    struct Case {
        double value;
        int expected;
    };
    // 2147483646.5 lies in range and takes its even lower neighbour, while -2147483647.5 goes to
    // the even -2147483648, which is INT_MIN itself and needs no clamping. The sign of a NaN makes
    // no difference.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::max(), INT_MAX},
        {2147483647.4, INT_MAX},
        {2147483646.5, 2147483646},
        {-2147483648.6, INT_MIN},
        {-2147483647.5, -2147483648},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::roundHalfEven(c.value), c.expected) << c.value;
}

} // namespace
