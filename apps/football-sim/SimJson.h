#pragma once
// A float as JSON writes it in football-sim: the shortest decimal that reads back as that float
// (16.03125, 0.016666668), not the long expansion of its double.

#include <charconv>

namespace footballsim {

inline double JsonFloat(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = static_cast<double>(value);
    if (written.ec == std::errc{}) std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace footballsim
