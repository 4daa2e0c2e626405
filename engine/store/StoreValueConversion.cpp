/*
 * Reads a stored variant as the kind a caller asks for and describes values for log lines. IntOf
 * and FloatOf take a value of their own kind as it is, convert between int and float when nothing
 * is lost, and parse texts as a last resort. TextOf converts nothing.
 */
#include "engine/store/StoreValueConversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// The whole text as a number of that kind, or nullopt.
template <class Number>
std::optional<Number> ParsedWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 but stops short
    // of the end and is refused.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// An int exactly as a float, or nullopt beyond the floats' whole numbers.
std::optional<float> ExactFloat(int number) {
    const auto asFloat = static_cast<float>(number);
    // A double holds both sides exactly. 16777217 becomes 16777216 as a float and is refused,
    // while 16777216 itself passes.
    if (static_cast<double>(asFloat) != static_cast<double>(number)) return std::nullopt;
    return asFloat;
}

std::optional<int> ExactInt(float number) {
    // Both bounds are exact floats; every float between them that is whole is an int.
    constexpr float kLeast = -2147483648.0f;
    constexpr float kBeyond = 2147483648.0f;
    // The range test comes before the cast, which is undefined for values outside int. Its negated
    // form also refuses NaN, for which both comparisons are false.
    if (!(number >= kLeast && number < kBeyond) || std::trunc(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

std::optional<int> IntOf(const StoreValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* real = std::get_if<float>(&value)) return ExactInt(*real);
    return ParsedWhole<int>(std::get<std::string>(value));
}

std::optional<float> FloatOf(const StoreValue& value) {
    if (const float* real = std::get_if<float>(&value)) return *real;
    if (const int* number = std::get_if<int>(&value)) return ExactFloat(*number);
    const std::optional<float> parsed = ParsedWhole<float>(std::get<std::string>(value));
    // The parser accepts "nan" as a number, so it is turned away here; "inf" still passes.
    if (parsed && std::isnan(*parsed)) return std::nullopt;
    return parsed;
}

std::optional<std::string> TextOf(const StoreValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

std::string Describe(const StoreValue& value) {
    if (const int* number = std::get_if<int>(&value)) return "the int " + std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) {
        char text[32];
        // This writes the shortest text that reads back as the same float, without a terminating
        // zero, so the returned pointer marks the end.
        const auto written = std::to_chars(text, text + sizeof text, *real);
        return "the float " + std::string(text, written.ptr);
    }
    constexpr std::size_t kShownLength = 40;
    const std::string& text = std::get<std::string>(value);
    return "the text \"" + text.substr(0, kShownLength) + (text.size() > kShownLength ? "...\"" : "\"");
}

template <>
const char* KindName<int>() {
    return "an int";
}
template <>
const char* KindName<float>() {
    return "a float";
}
template <>
const char* KindName<std::string>() {
    return "a text";
}

}  // namespace engine
