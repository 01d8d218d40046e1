/*
 * Formats numbers, points and sizes for messages with %.6g, so 3.0 prints as 3, 1/3 as 0.333333
 * and 1000000 as 1e+06.
 */
#include "mapcheck/Format.hpp"

#include <cstdio>

std::string formatNumber(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string formatPoint(double x, double y)
{
    return "(" + formatNumber(x) + ", " + formatNumber(y) + ")";
}

std::string formatSize(double width, double height)
{
    return formatNumber(width) + " x " + formatNumber(height);
}
