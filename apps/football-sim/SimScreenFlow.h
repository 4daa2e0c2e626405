#pragma once
// How football-sim ends a match as a player would, through the screens: it taps the next button
// of whichever result screen shows (the game-over screen's Next, the forfeit prompt's Next,
// "Later" on the first rating prompt, then the reward screen's Exit for each panel) by its path,
// with scripted touches, until the match leaves for "GameLoading". The break's rest screen is
// resumed the same way, by its Resume.

#include <string>

#include "game/data/PendingReward.h"
#include "game/ui/screens/UI_GameOver_ShowCoins.h"

namespace engine {
class InputScript;
class MainLoop;
}  // namespace engine

namespace footballsim {

// What the reward screen was left with.
struct SimEarnings {
    int earnedCoins = 0;
    int rewardCoins = 0;
    int rewardPoints = 0;
    UI_GameOver_Show panel = UI_GameOver_Show::Null;
    // The season's or cup run's reward the result left pending, as the reward screen credited it.
    PendingReward reward;
};

// The reward panel's name as --json writes it.
std::string PanelName(UI_GameOver_Show panel);

class SimScreenFlow {
public:
    SimScreenFlow(engine::MainLoop& loop, engine::InputScript& input) : loop_(loop), input_(input) {}

    // Taps the rest screen's Resume when it shows and takes taps; true when it tapped.
    bool TapResume();
    // Runs frames, tapping through the result screens, until the match leaves for
    // "GameLoading"; false when it has not left within the frame limit (the log says where it
    // stood).
    bool PlayToTheEnd(SimEarnings& earnings);

private:
    // Taps the button at the path when it shows and takes taps; true when it did.
    bool Tap(const char* path);
    bool TapTheNextButton();

    engine::MainLoop& loop_;
    engine::InputScript& input_;
};

}  // namespace footballsim
