#pragma once
// What the screen creators share for now: whether their screen is showing. The creators build no
// screen yet; a creator whose screen acts when shown or hidden says so by overriding.

class UI_ScreenCreator {
public:
    virtual ~UI_ScreenCreator() = default;

    bool IsShowing() const { return showing; }
    virtual void Show() { showing = true; }
    virtual void Hide() { showing = false; }

private:
    bool showing = false;
};
