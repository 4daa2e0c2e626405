/*
 * Answers font measures from the built-in size tables and keeps the one pointer that chooses which
 * metrics are in use. Current returns what was last given to Use, or the built-in metrics when
 * that is null. The pointer is not owned, so metrics must be taken out of use before they are
 * destroyed.
 */
#include "engine/render/TextMetrics.h"

#include <algorithm>

#include "engine/render/BuiltInFont.h"

namespace engine {

namespace {

// Keeps a reference to its table, which must outlive the face.
class BuiltInFace : public FontFace {
public:
    explicit BuiltInFace(const BuiltInFont::SizeTable& table) : table_(table) {}

    float LineHeight() const override { return table_.lineHeight; }
    float Advance(char32_t c) override {
        if (c < table_.advances.size()) return table_.advances[c];
        return c == U'\u2026' ? table_.ellipsis : table_.replacement;
    }
    float Kerning(char32_t left, char32_t right) override {
        // This test must come before the casts: 0x141 narrowed to a char would become 0x41 and be
        // kerned as 'A'.
        if (left > 0x7F || right > 0x7F) return 0.0f;
        const BuiltInFont::KerningPair key{static_cast<char>(left), static_cast<char>(right), 0};
        const auto before = [](const BuiltInFont::KerningPair& a, const BuiltInFont::KerningPair& b) {
            return a.left != b.left ? a.left < b.left : a.right < b.right;
        };
        // The search needs the table sorted by left and then right character, in the same char
        // order as the comparison. It finds the first pair not below the key, so the second test
        // tells an exact match from a mere neighbour.
        const auto found = std::lower_bound(table_.kerning.begin(), table_.kerning.end(), key, before);
        return found != table_.kerning.end() && !before(key, *found) ? found->pixels : 0.0f;
    }

private:
    const BuiltInFont::SizeTable& table_;
};

class BuiltInMetrics : public TextMetrics {
public:
    FontFace& Face(int sizeClass) override { return faces_[static_cast<size_t>(std::clamp(sizeClass, 0, kSizeClasses - 1))]; }

private:
    std::array<BuiltInFace, kSizeClasses> faces_{BuiltInFace(BuiltInFont::kSizes[0]), BuiltInFace(BuiltInFont::kSizes[1]),
                                                 BuiltInFace(BuiltInFont::kSizes[2]), BuiltInFace(BuiltInFont::kSizes[3]),
                                                 BuiltInFace(BuiltInFont::kSizes[4])};
};

TextMetrics* inUse = nullptr;

}  // namespace

TextMetrics& TextMetrics::BuiltIn() {
    static BuiltInMetrics metrics;
    return metrics;
}

TextMetrics& TextMetrics::Current() { return inUse != nullptr ? *inUse : BuiltIn(); }

void TextMetrics::Use(TextMetrics* metrics) { inUse = metrics; }

}  // namespace engine
