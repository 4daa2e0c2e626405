// Writes the built-in measures of the labels' font (engine/render/BuiltInFontTables.cpp) to
// standard output, from the font file the desktop backend draws with, measured as it measures:
//   font-metrics /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf > engine/render/BuiltInFontTables.cpp
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/TextMetrics.h"

namespace {

// Both code points lie beyond the 256 entries of a size's advance table, so main writes their
// advances as two numbers of their own after it.
constexpr Uint32 kEllipsis = 0x2026;
constexpr Uint32 kReplacement = 0xFFFD;

// The advance the backend gives a character: a character the font lacks draws as its replacement.
int Advance(TTF_Font* font, Uint32 c) {
    // The replacement is not swapped for itself; if the font cannot measure it either, the advance
    // is 0.
    if (c != kReplacement && !TTF_GlyphIsProvided32(font, c)) c = kReplacement;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return advance;
}

// Only the quote and the backslash need escaping, because WriteSize passes codes 32 to 126: 39
// comes out as '\'' and 65 as 'A'.
std::string Quoted(int c) {
    if (c == '\'' || c == '\\') return std::string("'\\") + static_cast<char>(c) + "'";
    return std::string("'") + static_cast<char>(c) + "'";
}

void WriteSize(TTF_Font* font, int index) {
    std::printf("constexpr KerningPair kKerning%d[] = {", index);
    int written = 0;
    // Pairs run over printable ASCII in rising order of left, then right, and pairs with zero
    // kerning are left out.
    for (int left = 32; left < 127; ++left)
        for (int right = 32; right < 127; ++right)
            if (const int pixels = TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(left), static_cast<Uint32>(right))) {
                std::printf("%s{%s, %s, %d},", written++ % 6 == 0 ? "\n    " : " ", Quoted(left).c_str(), Quoted(right).c_str(), pixels);
            }
    std::printf("\n};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FONTFILE\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    std::vector<TTF_Font*> fonts;
    // Every size is opened before anything is printed, so a font that fails to open leaves
    // standard output empty.
    for (const int size : engine::TextMetrics::kPixelSizes) {
        TTF_Font* font = TTF_OpenFont(argv[1], size);
        if (font == nullptr) {
            std::fprintf(stderr, "cannot open %s: %s\n", argv[1], TTF_GetError());
            return 1;
        }
        fonts.push_back(font);
    }
    std::printf("// Written by tools/font-metrics from %s; not to be edited by hand.\n", argv[1]);
    std::printf("#include \"engine/render/BuiltInFont.h\"\n\nnamespace engine::BuiltInFont {\n\nnamespace {\n\n");
    for (size_t i = 0; i < fonts.size(); ++i) WriteSize(fonts[i], static_cast<int>(i));
    // The printed type has five places, so the generated file will not compile if kPixelSizes
    // holds more than five sizes.
    std::printf("}  // namespace\n\nconst std::array<SizeTable, 5> kSizes = {{\n");
    for (size_t i = 0; i < fonts.size(); ++i) {
        TTF_Font* font = fonts[i];
        std::printf("    {%d,\n     {", TTF_FontLineSkip(font));
        // Codes 0 to 255, 32 to a row: no separator before 0, a new line before 32, 64 and so on,
        // a space before the rest.
        for (Uint32 c = 0; c < 256; ++c) std::printf("%s%d,", c % 32 == 0 && c > 0 ? "\n      " : c == 0 ? "" : " ", Advance(font, c));
        std::printf("},\n     %d, %d, kKerning%zu},\n", Advance(font, kEllipsis), Advance(font, kReplacement), i);
    }
    std::printf("}};\n\n}  // namespace engine::BuiltInFont\n");
    for (TTF_Font* font : fonts) TTF_CloseFont(font);
    TTF_Quit();
    return 0;
}
