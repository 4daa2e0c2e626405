#pragma once
// Footballers' names built from syllables: a first name and a surname, the full name unique in
// the whole configuration, made only of letters so that no part of a name reads as a number.

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace tools {

class InventedNames {
public:
    explicit InventedNames(engine::Random& random) : random_(random) {}

    std::string Next();

private:
    std::string Word(int syllables);

    engine::Random& random_;
    std::set<std::string> used_;
};

}  // namespace tools
