/*
 * Cuts a configuration asset into lines, tokens and integers without copying text: the views
 * returned point into the caller's buffer, which must outlive them. SplitAsset splits the lines,
 * reads the count through ParseInt, passes over the heading and hands on the rest, while
 * SplitTokens cuts a single line further.
 */
#include "game/data/ConfigureText.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace ConfigureText {

namespace {

// A carriage return is no separator, so it stays on the last token of its line; Trim removes it
// before ParseInt looks at the digits.
constexpr std::string_view kSplitChars = ", \t";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // The rest after the last line feed is a line even when it is empty, so empty text gives
        // one empty line.
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> SplitTokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t start = line.find_first_not_of(kSplitChars);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kSplitChars, start);
        tokens.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        start = line.find_first_not_of(kSplitChars, end);
    }
    return tokens;
}

std::optional<int> ParseInt(std::string_view token) {
    std::string_view number = Trim(token);
    const bool plus = !number.empty() && number.front() == '+';
    // std::from_chars takes a minus but no plus, so the plus is dropped here; the digit test then
    // rejects "+-5".
    if (plus) number.remove_prefix(1);
    const bool minus = !plus && !number.empty() && number.front() == '-';
    const std::string_view digits = minus ? number.substr(1) : number;
    // IsAllNumber is true for an empty view, so a lone sign needs the separate empty test.
    if (digits.empty() || !IsAllNumber(digits)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool IsAllNumber(std::string_view token) {
    return std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ConfigureAsset SplitAsset(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto nonEmpty = [&](std::size_t from) {
        while (from < lines.size() && lines[from].empty()) ++from;
        return from;
    };
    ConfigureAsset asset;
    const std::size_t countLine = nonEmpty(0);
    if (countLine == lines.size()) return asset;
    asset.count = ParseInt(lines[countLine]);
    const std::size_t headingLine = nonEmpty(countLine + 1);
    if (headingLine < lines.size()) {
        // The lines "", "2", "", heading, A, B give count 2, firstRecordLine 4 and the records A
        // and B; empty lines after the heading are kept.
        asset.firstRecordLine = headingLine + 1;
        asset.recordLines.assign(lines.begin() + headingLine + 1, lines.end());
    }
    return asset;
}

}  // namespace ConfigureText
