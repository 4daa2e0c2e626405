#pragma once
// A text a list row draws twice: a white label for the normal look and a black one for the chosen
// look, only one of them shown.

#include <string>

namespace engine {
class TextLabel;
}

struct TwoLookLabel {
    engine::TextLabel* white = nullptr;
    engine::TextLabel* black = nullptr;

    void Write(const std::string& text) const;
    void ShowChosen(bool chosen) const;
};
