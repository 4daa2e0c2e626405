#pragma once
// How large a text is drawn in a font: as wide as its widest line and as high as its lines (each
// line after the first one line height times the spacing below the one before). Text is UTF-8;
// '\n' starts a new line; a byte that is not UTF-8 counts as U+FFFD, the replacement character.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/FontFace.h"

namespace engine::TextMeasure {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code points of UTF-8 text, and back.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The text's lines, split at '\n' (one empty line for an empty text).
std::vector<std::u32string_view> Lines(std::u32string_view text);
float LineWidth(std::u32string_view line, FontFace& font);
// The height of that many lines.
float Height(size_t lines, const FontFace& font, float lineSpacing);
// Width and height of the whole text.
Vector2 Size(std::u32string_view text, FontFace& font, float lineSpacing);

}  // namespace engine::TextMeasure
