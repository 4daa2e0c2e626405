#pragma once
// What the screen creators share for now: whether their screen is showing. The creators build no
// screen yet.

class UI_ScreenCreator {
public:
    bool IsShowing() const { return showing; }
    void Show() { showing = true; }
    void Hide() { showing = false; }

private:
    bool showing = false;
};
