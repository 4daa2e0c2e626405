#pragma once
// The remote's way of dragging one row onto another: A on a row picks it (its pressed look on),
// A on the same row again drops the pick, A on a second row either exchanges the two (the pick's
// look off) or, where the screen does not exchange those two lists, moves the pick there. A on
// any other node presses it and keeps the pick. Rows are the nodes whose buttonType is 0 to
// rowKinds - 1, the list they stand for.

#include <functional>

class InputJoystickButtonNode;

enum class ChoosedHowMuchButton : int { Zero = 0, One = 1 };

struct TwoPressExchange {
    // Whether a pick in list `first` and a press in list `second` exchange the two rows.
    std::function<bool(int first, int second)> exchanges;
    std::function<void(int firstType, int firstIndex, int secondType, int secondIndex)> exchange;
    // The row a node stands for in its list.
    std::function<int(const InputJoystickButtonNode&)> indexOf;
    int rowKinds = 2;

    void Press(InputJoystickButtonNode* node);
    // No pick; the picked node's look undone.
    void Reset();

    ChoosedHowMuchButton currentChoosedHowMuchButton = ChoosedHowMuchButton::Zero;
    int firstButtonType = 0;
    int secondButtonType = 0;
    InputJoystickButtonNode* firstPressedButton = nullptr;
};
