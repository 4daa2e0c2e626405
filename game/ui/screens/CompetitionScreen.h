#pragma once
// What the career and cup screens share: shown, a screen fills itself from the store (Fill) and
// builds its focus graph in TV mode (else switches its controller off); each frame its buttons
// are on, the controller runs before the poll of its inputs. Switching the buttons on or off puts
// the screen's buttons in Normal or Disable.

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_Manage_Message.h"

class MyButton;

namespace ScreenButtons {

// Whether the button was clicked; the click is cleared.
bool TakeClick(MyButton* button);
// Whether the back key (Escape) went down this frame.
bool BackKeyWentDown();
// The input "the button clicked (or, with `orBack`, the back key went down)" sending the request.
ScreenInput Leads(MyButton* const& button, UI_Manage_Message hide, UI_Manage_Message show, bool orBack = false);
void Request(UI_Manage_Message hide, UI_Manage_Message show);
// The inputs "the mouse wheel turned over the carousel" that runs from the `previous` arrow to the
// `next` one: toward its next item runs `toNext`, toward its previous one `toPrevious`, as the
// arrows would.
std::vector<ScreenInput> WheelSteps(MyButton* const& previous, MyButton* const& next, std::function<void()> toPrevious,
                                    std::function<void()> toNext);
void SetStates(const std::vector<MyButton*>& buttons, bool enabled);

}  // namespace ScreenButtons

template <class T>
class CompetitionScreen : public UIScreenPattern<T> {
public:
    void EnableButtons() override {
        UIScreenPattern<T>::EnableButtons();
        ScreenButtons::SetStates(Buttons(), true);
    }
    void DisableButtons() override {
        UIScreenPattern<T>::DisableButtons();
        ScreenButtons::SetStates(Buttons(), false);
    }

protected:
    // The screen's buttons, whose states follow its switch; its focus controller, or null.
    virtual std::vector<MyButton*> Buttons() const = 0;
    virtual InputJoystickController* Controller() const = 0;
    virtual void Fill(const UIShowArguments& arguments) = 0;

    void OnShow(const UIShowArguments& arguments) override {
        Fill(arguments);
        if (InputJoystickController* controller = Controller()) controller->ShowWithScreen();
    }
    void OnFrame() override {
        if (this->bt_Enable) {
            if (InputJoystickController* controller = Controller()) controller->UpdateWithScreen();
        }
        UIScreenPattern<T>::OnFrame();
    }
};
