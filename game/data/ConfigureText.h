#pragma once
// The lexical rules of the text configuration assets: lines end at a line feed alone (a
// carriage return stays with its line), a line is empty only when it has no characters, record
// lines split into tokens at commas, spaces and tabs, and integers read as decimal with optional
// white space and sign around the digits.
//
// Every asset starts with a header: empty lines, a count line whose whole text is one integer,
// empty lines again and a heading line that is not read. The players and team assets follow it
// with one record per line.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

struct ConfigureAsset {
    // Empty when the asset has no count line or it does not parse.
    std::optional<int> count;
    std::vector<std::string_view> recordLines;
    // 0-based line index of the first record line in the asset.
    std::size_t firstRecordLine = 0;
};

namespace ConfigureText {

std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every comma, space and tab; runs of separators give no empty tokens.
std::vector<std::string_view> SplitTokens(std::string_view line);
// Decimal int with optional surrounding white space and a leading sign; empty on anything else
// or on overflow.
std::optional<int> ParseInt(std::string_view token);
// Whether every character is a decimal digit.
bool IsAllNumber(std::string_view token);
// Splits an asset into its count and its record lines.
ConfigureAsset SplitAsset(std::string_view text);

}  // namespace ConfigureText
