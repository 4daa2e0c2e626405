#pragma once
// The text side of JSON: compact number and string forms for the writer, and parsing of a
// whole text into a tree for the reader. Nothing here throws.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// A parsed JSON text; objects keep their members in text order.
using JsonTree = nlohmann::ordered_json;

void AppendInt(std::string& out, int value);
// The shortest text that the reader turns back into the same float; null when not finite.
void AppendFloat(std::string& out, float value);
// The shortest text that reads back to the same double; null when not finite.
void AppendDouble(std::string& out, double value);
// A quoted string with quotes, backslashes and control characters escaped and other UTF-8 kept
// as it is; bytes that are not valid UTF-8 become U+FFFD instead of failing the write.
void AppendString(std::string& out, std::string_view text);

// The float nearest to a parsed number, or nullopt when it lies beyond the float range.
std::optional<float> NumberAsFloat(double number);

// Parses a whole text; a malformed text logs an error line naming the type it was to hold.
std::optional<JsonTree> ParseText(std::string_view text, std::string_view typeName);

}  // namespace engine::json
