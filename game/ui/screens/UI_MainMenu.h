#pragma once
// A stand-in for the main menu until the real one comes: the game's title and one button,
// bt_League, whose click (in TV mode the K key or the pad's button 0) plays the league match the
// store describes, through "GameLoading". Like the real menu it runs the host's launch wait: it
// is shown with its button off, takes no input until the wait is over and then switches the
// button on once, dropping a click made meanwhile.

#include "engine/input/KeyCode.h"
#include "game/ui/framework/UIScreen.h"

class MyButton;

class UI_MainMenu : public UIScreenPattern<UI_MainMenu> {
public:
    static constexpr engine::KeyCode kTvLeagueKey = engine::KeyCode::K;
    static constexpr int kTvLeagueButton = 0;

    void EnableButtons() override;
    void DisableButtons() override;

    // Set in the template.
    MyButton* bt_League = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override { DisableButtons(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool LeagueChosen() const;
    void PlayLeagueMatch();

    bool ShouldEnableButton = true;
};
