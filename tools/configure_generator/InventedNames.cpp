/*
 * Makes up names from syllable tables and remembers those already given, so one InventedNames
 * object never returns a name twice. The order and size of the tables decide which names a seed
 * yields.
 */
#include "tools/configure_generator/InventedNames.h"

#include <array>

namespace tools {

namespace {

constexpr std::array<const char*, 24> kOnsets = {"B",  "Br", "D", "Dr", "F", "G",  "Gr", "H", "K",  "Kr", "L",  "M",
                                                 "N",  "P",  "R", "S",  "Sk", "St", "T",  "Tr", "V", "Vr", "Z", "Th"};
// Inside a word only plain consonants start a syllable, which keeps words sayable.
constexpr std::array<const char*, 12> kInnerOnsets = {"b", "d", "g", "k", "l", "m", "n", "r", "s", "t", "v", "z"};
// "a" is listed twice, so it fills two of the eight places a draw can hit.
constexpr std::array<const char*, 8> kVowels = {"a", "e", "i", "o", "u", "a", "ei", "ou"};
constexpr std::array<const char*, 12> kCodas = {"", "", "", "n", "r", "s", "l", "k", "m", "st", "v", "nd"};

template <class Array>
const char* Pick(engine::Random& random, const Array& items) {
    return items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// With two syllables, "Br", "a", "n", "o" and "k" make "Branok". At least one syllable is needed
// to get a vowel.
std::string InventedNames::Word(int syllables) {
    std::string word = Pick(random_, kOnsets);
    for (int s = 0; s < syllables; ++s) {
        if (s > 0) word += Pick(random_, kInnerOnsets);
        word += Pick(random_, kVowels);
    }
    return word + Pick(random_, kCodas);
}

std::string InventedNames::Next() {
    while (true) {
        std::string name = Word(random_.Range(1, 3)) + " " + Word(random_.Range(2, 4));
        // insert reports false for a name already used, and the loop draws again.
        if (used_.insert(name).second) return name;
    }
}

}  // namespace tools
