#pragma once
// The measures of one font at one size that placing text needs: the height of a line and how far
// each character moves the pen (with the kerning of a pair). Pixels throughout.

namespace engine {

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual float LineHeight() const = 0;
    virtual float Advance(char32_t codepoint) = 0;
    // The extra advance between the two characters (usually 0 or negative).
    virtual float Kerning(char32_t left, char32_t right) = 0;
};

}  // namespace engine
