#include "engine/json/JsonText.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace engine::json {

namespace {

template <class Number>
void AppendShortest(std::string& out, Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// "-0" would read back as the integer 0: a negative zero is written "-0.0", which keeps its sign.
bool AppendedNegativeZero(std::string& out, double value) {
    if (value != 0.0 || !std::signbit(value)) return false;
    out += "-0.0";
    return true;
}

}  // namespace

void AppendInt(std::string& out, int value) { AppendShortest(out, value); }

void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (AppendedNegativeZero(out, value)) return;
    // The reader parses numbers as doubles and narrows them. For a few floats (7.038531e-26 is
    // one) the shortest float text rounds twice to a neighbour that way; those get the exact
    // double text of the float, which narrows back without loss.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double parsed = 0.0;
    std::from_chars(buffer, result.ptr, parsed);
    if (static_cast<float>(parsed) == value) {
        out.append(buffer, result.ptr);
    } else {
        AppendShortest(out, static_cast<double>(value));
    }
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (AppendedNegativeZero(out, value)) return;
    AppendShortest(out, value);
}

void AppendString(std::string& out, std::string_view text) {
    out += JsonTree(std::string(text)).dump(-1, ' ', false, JsonTree::error_handler_t::replace);
}

std::optional<float> NumberAsFloat(double number) {
    // Halfway between the largest float and the next power of two: anything below rounds to a
    // finite float, so the largest float's own shortest text (3.4028235e+38) still reads.
    constexpr double kFloatRoundingLimit = 0x1.ffffffp127;
    if (std::isfinite(number) && std::abs(number) >= kFloatRoundingLimit) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<JsonTree> ParseText(std::string_view text, std::string_view typeName) {
    try {
        return JsonTree::parse(text);
    } catch (const JsonTree::exception& e) {
        Log::Error("JSON text for " + std::string(typeName) + " is malformed: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine::json
