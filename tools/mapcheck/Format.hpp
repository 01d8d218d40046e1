#pragma once

#include <string>

/// Short numbers for messages: whole numbers without a point, others with up to six significant digits.
std::string formatNumber(double value);
/// "(x, y)".
std::string formatPoint(double x, double y);
/// "W x H".
std::string formatSize(double width, double height);
