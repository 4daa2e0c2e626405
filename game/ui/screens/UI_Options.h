#pragma once
// The settings: half length, tutorials, menu music, sound effects and radar, the defaults and the
// resets of the league and of the World Cup. Opened from the main menu or from the pause screen,
// whose Back it returns to. Several controls may act in one frame. In a match only Back, the
// music and the two switches act; the others drop their clicks. Each setting is stored at once.
//
// The music arrows: a tap moves the volume by a tenth of the bar; held longer than 0.7 s the bar
// moves by 0.15 a second, and by 0.4 a second from 2 s on, and the release adds no tap.

#include <vector>

#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/WhichCallMe.h"

enum class GameWindowType : int;
class GUIOnOffExchange;
class GUIProgressControl;
class GUITextureGradualChange;
class MyButton;
class UI_Options_InputJoystickController;

namespace engine {
class ScreenTexture;
}

class UI_Options : public UIScreenPattern<UI_Options> {
public:
    static inline WhichCallMe whichCallMe = WhichCallMe::UI_MainMenu;

    void EnableButtons() override;
    void DisableButtons() override;
    // The controls show the stored settings.
    void InitItems();

    // Set in the template.
    UI_Options_InputJoystickController* uiOptionsIJC = nullptr;
    std::vector<engine::ScreenTexture*> textureCoverBack;
    MyButton* bt_Back = nullptr;
    MyButton* bt_DeleteTeam = nullptr;
    MyButton* bt_HalfLenthLeft = nullptr;
    MyButton* bt_HalfLenthRight = nullptr;
    MyButton* bt_Tutorials = nullptr;
    MyButton* bt_MusicLeft = nullptr;
    MyButton* bt_MusicRight = nullptr;
    MyButton* bt_SFX = nullptr;
    MyButton* bt_RADAR = nullptr;
    MyButton* bt_Default = nullptr;
    MyButton* btResetLeague = nullptr;
    MyButton* btResetCup = nullptr;
    GUITextureGradualChange* halfLength = nullptr;
    GUIOnOffExchange* tutorials = nullptr;
    GUIOnOffExchange* SFX = nullptr;
    GUIOnOffExchange* RADAR = nullptr;
    GUIProgressControl* MenuMusicControl = nullptr;

    bool startCalTime = false;
    float MusicLeftTouchStartTime = 0.0f;
    float MusicLeftTouchBeforeTime = 0.0f;
    float MusicLeftTouchTime = 0.0f;
    float MusicRightTouchStartTime = 0.0f;
    float MusicRightTouchBeforeTime = 0.0f;
    float MusicRightTouchTime = 0.0f;
    float MusicAddEdgeTime = 0.7f;
    float AddSlowSpeed = 0.15f;
    float MusicAddQuickTime = 2.0f;
    float AddQuickSpeed = 0.4f;
    // A tap's step of the bar.
    static constexpr float MusicTapStep = 0.1f;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    // One music arrow's hold timing.
    struct MusicArrow {
        MyButton* UI_Options::*button;
        float UI_Options::*startTime;
        float UI_Options::*beforeTime;
        float UI_Options::*touchTime;
        float direction;
        bool holding = false;
    };

    std::vector<MyButton*> Buttons() const;
    // Whether the click counts: in a match the menu-scene controls drop theirs.
    bool TakeMenuSceneClick(MyButton* button) const;
    void Back();
    void HoldMusicArrow(MusicArrow& arrow);
    void ReleaseMusicArrow(MusicArrow& arrow);
    void AskReset(GameWindowType kind);

    UIBase* uiParent = nullptr;
    UIShowArguments shownWith;
    bool hasInitIJC = false;
    MusicArrow musicLeft{&UI_Options::bt_MusicLeft, &UI_Options::MusicLeftTouchStartTime,
                         &UI_Options::MusicLeftTouchBeforeTime, &UI_Options::MusicLeftTouchTime, -1.0f};
    MusicArrow musicRight{&UI_Options::bt_MusicRight, &UI_Options::MusicRightTouchStartTime,
                          &UI_Options::MusicRightTouchBeforeTime, &UI_Options::MusicRightTouchTime, 1.0f};
};
