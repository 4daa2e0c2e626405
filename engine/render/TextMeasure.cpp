/*
 * Turns UTF-8 into code points and back, and measures decoded text against a font face. DecodeUtf8
 * reads a lead byte, gathers its continuation bytes and then checks the result, so bad input
 * becomes replacement characters instead of an error. Size splits the text with Lines, takes the
 * widest LineWidth and pairs it with Height. The views that Lines returns point into the caller's
 * text, which must outlive them.
 */
#include "engine/render/TextMeasure.h"

#include <algorithm>

namespace engine::TextMeasure {

namespace {

// The length of the sequence a lead byte starts, and the bits it carries; 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits) {
    // The comma operator stores the payload bits before the length is returned. Lead byte 0xE2
    // matches the three-byte pattern and leaves bits at 0x02.
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

// The length indexes kSmallest, so it must be 1 to 4; the caller tests for 0 first. The bytes C0
// 80 decode to 0 with length 2, which is below 0x80 and is refused.
bool IsValidCodepoint(char32_t c, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are refused
    return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
        // Checking the end here keeps the loop below from reading past the text when a sequence is
        // cut short.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        if (valid && IsValidCodepoint(c, length)) {
            out.push_back(c);
            i += static_cast<size_t>(length);
        } else {
            // Only one byte is skipped on failure, so a good character right after a broken lead
            // byte is still found. A text ending in E2 82 gives two replacement characters.
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<std::u32string_view> Lines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    size_t start = 0;
    // The index runs one past the last character so that the end of the text closes the final
    // line. "a\n" therefore gives "a" and an empty line.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

float LineWidth(std::u32string_view line, FontFace& font) {
    float width = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        // Kerning belongs to a pair, so the first character has none.
        if (i > 0) width += font.Kerning(line[i - 1], line[i]);
        width += font.Advance(line[i]);
    }
    return width;
}

float Height(size_t lines, const FontFace& font, float lineSpacing) {
    // Zero lines measure like one, and the test keeps the unsigned subtraction from wrapping. With
    // a line height of 20 and a spacing of 1.5, three lines give 20 + 20 * 1.5 * 2 = 80.
    return font.LineHeight() + font.LineHeight() * lineSpacing * static_cast<float>(lines > 0 ? lines - 1 : 0);
}

Vector2 Size(std::u32string_view text, FontFace& font, float lineSpacing) {
    const std::vector<std::u32string_view> lines = Lines(text);
    float width = 0.0f;
    for (const std::u32string_view line : lines) width = std::max(width, LineWidth(line, font));
    return {width, Height(lines.size(), font, lineSpacing)};
}

}  // namespace engine::TextMeasure
