#pragma once
// What every screen and every screen creator answers to: hiding, switching its buttons on and
// off, and whether it is showing.

class UIBase {
public:
    virtual void Hide() = 0;
    virtual void EnableButtons() = 0;
    virtual void DisableButtons() = 0;
    virtual bool IsShowing() const = 0;

protected:
    ~UIBase() = default;
};
