#pragma once
// A stand-in for the main menu until the real one comes: the game's title and one button,
// bt_League, whose tap (in TV mode the K key or the pad's button 0) plays the league match the
// store describes, through "GameLoading". Like the real menu it runs the host's launch wait and
// takes no input until the wait is over.

#include "engine/input/KeyCode.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Object;
}

class UI_MainMenu : public UIScreenPattern<UI_MainMenu> {
public:
    static constexpr engine::KeyCode kTvLeagueKey = engine::KeyCode::K;
    static constexpr int kTvLeagueButton = 0;

    // Set in the template.
    engine::Object* bt_League = nullptr;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool LeagueChosen() const;
    void PlayLeagueMatch();
};
