#pragma once
// The texts of the shared prompt dialog, by prompt kind (`GameWindowType` as the index), and the
// four lines of every tutorial overlay row. Several lines end with a space where the phrase
// goes on in the next line.

#include <array>
#include <string>

class StringName {
public:
    StringName() = delete;

    static constexpr int PromptNumber = 8;
    static constexpr int TutorialRows = 26;
    static constexpr int TutorialLines = 4;

    static const std::array<std::string, PromptNumber> PromptTitle;
    static const std::array<std::string, PromptNumber> PromptInfoLine1;
    static const std::array<std::string, PromptNumber> PromptInfoLine2;
    static const std::array<std::string, PromptNumber> PromptInfoMiddle;
    static const std::array<std::string, PromptNumber> PromptButtonYes;
    static const std::array<std::string, PromptNumber> PromptButtonNo;
    static const std::array<std::string, PromptNumber> PromptButtonMiddle;
    // Show the single middle button instead of Yes and No.
    static const std::array<bool, PromptNumber> PromptButtonShowMiddle;

    static const std::array<std::array<std::string, TutorialLines>, TutorialRows> PromptTutorials;
};
