#pragma once
// The whole game played from a new installation's first launch, as a new user would: a friendly
// with the first match's lesson (the scripted user on the pad), then a league match with the
// walk-on and the line-up cards, the club's screens after it, and a World Cup match (the computer
// on both sides); the store checked after each. The run plays on any backend whose input comes from an input script; it
// names each screen it reaches to whoever watches (the screenshot run draws them).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "apps/football/GameStartup.h"
#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/host/TestHost.h"
#include "engine/input/InputScript.h"
#include "tests/game/ui/GameDriver.h"

namespace playthrough {

// What a match came to, as the game-over screen shows it.
struct MatchEnd {
    int user = 0;
    int opponent = 0;
    std::set<std::string> screensSeen;
    std::set<std::string> phasesSeen;

    // The coins the result gives: 60 for a win and 5 for each goal of its margin, 20 for a draw,
    // 5 for a loss.
    int Coins() const { return user > opponent ? 60 + 5 * (user - opponent) : user == opponent ? 20 : 5; }
};

// One run of the game with its store in `folder` (emptied first): a fixed seed, a local clock and
// a host UTC clock standing at the launch time, the host answering as the desktop's does (no
// activity, no adverts), the launch as the game's own. `input` is what the backend reads.
class PlayThrough {
public:
    PlayThrough(const std::filesystem::path& folder, engine::Backend& backend, engine::InputScript& input);
    ~PlayThrough() { End(); }

    // Ends the run and closes its store; the store's contents, also kept beside it as store.txt.
    std::string End();

    // Plays the match from its loading to the game-over screen: the scripted user on the pad (or
    // the computer on both sides), each rest resumed by its button, the ball's position a number
    // throughout.
    ::testing::AssertionResult PlayMatch(MatchEnd& end, bool computerPlays = false);
    // The game-over screen left by its button, the reward screen by its own (the first time
    // after the rating prompt, answered no); each named as it is reached.
    ::testing::AssertionResult LeaveTheResults(const std::string& road);

    // Tells the watcher the run has reached the screen of that name.
    void Reached(const std::string& shot) {
        if (onScreen) onScreen(shot);
    }

    // Every line the run logs, from its launch on.
    engine::LogCapture log;
    engine::TestHost host;
    engine::MainLoop loop;
    GameDriver driver;
    std::function<void(const std::string&)> onScreen;

private:
    ::testing::AssertionResult PlayToTheEnd(MatchEnd& end, bool computerPlays);

    engine::InputScript& input_;
    std::filesystem::path folder_;
    std::optional<football::GameStartup> startup_;
    bool ended_ = false;
};

// The frames a screen gets to come before a wait fails.
inline constexpr int kScreenWait = 600;
inline constexpr float kFrame = 1.0f / 60.0f;

// The club or country chooser this screen's interface level shows.
std::string Chooser();

// The first launch of the installation up to the main menu, which waits there without input.
void LaunchToTheMenu(PlayThrough& run);
// The first launch up to the main menu, then the league's club chooser, on a small screen the
// low one.
void LaunchToTheLowClubChooser(PlayThrough& run);
// From the first launch through the friendly, the league match with the club's screens after it
// and the World Cup match; the store's contents at the end. Fails on an error line, and on a line
// that tells of a missing picture, template, clip or sound.
std::string PlayTheWholeGame(PlayThrough& run);

}  // namespace playthrough
