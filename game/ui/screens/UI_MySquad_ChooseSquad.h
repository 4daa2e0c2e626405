#pragma once
// My Squad's formation chooser: a window over the screen with the twelve formation tiles in a
// list scrolled along x. A tile tapped (the touch moved at most 1 % of the screen's width) stores
// its formation in the mode's current record, closes the window and redraws the slots, each
// player kept in his slot number. Cancel or the back key closes it unchanged; closing switches
// the screen's buttons on again. While it is open the screen's focus controller runs here (TV
// mode), since the screen itself takes no input then.

#include "engine/core/Component.h"

class MyButton;
class UI_MySquad;
class UI_MySquad_SquadList;
namespace engine {
class Camera;
}

class UI_MySquad_ChooseSquad : public engine::Component {
public:
    void Show(UI_MySquad* screen);
    void Hide();
    void ShowParentSquad();
    // Formation i picked.
    void Pick(int formation);

    UI_MySquad* uiMySquad = nullptr;
    // Set on the template.
    engine::Camera* RendCamera = nullptr;
    UI_MySquad_SquadList* uiMySquadList = nullptr;
    MyButton* bt_Cancel = nullptr;

protected:
    void OnFrame() override;

private:
    // TV mode: the focus back on the screen's main window.
    void BackToTheMainWindow();
};
