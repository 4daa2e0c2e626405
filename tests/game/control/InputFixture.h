#pragma once
// The input entity on its own, fed frame by frame through the engine's scripted input, with a
// user-control entity that keeps every telegram it is given. The screen is 1024 by 512 pixels,
// so that screen fractions of the touches are exact.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/PlayerData.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/match/pitch/FreshMatchState.h"

// A user-control entity without a footballer that keeps the telegrams it receives.
class TelegramKeeper : public MyControlPlayer {
public:
    TelegramKeeper() : MyControlPlayer(nullptr, nullptr, nullptr) {}
    bool HandleMessage(const Telegram& msg) override {
        received.push_back(msg);
        return false;
    }
    std::vector<MessageType> Kinds() const {
        std::vector<MessageType> kinds;
        for (const Telegram& t : received) kinds.push_back(t.msg);
        return kinds;
    }
    int Count(MessageType kind) const {
        int n = 0;
        for (const Telegram& t : received) n += t.msg == kind ? 1 : 0;
        return n;
    }
    std::vector<Telegram> received;
};

class InputTest : public ::testing::Test {
protected:
    FreshMatchState fresh;
    static constexpr float kWidth = 1024.0f;
    static constexpr float kHeight = 512.0f;

    InputTest() {
        engine::Screen::width = static_cast<int>(kWidth);
        engine::Screen::height = static_cast<int>(kHeight);
        InputTouch::touchCount = 0;
        AndroidZandorInteract::IsTVModeGame = false;
        engine::Input::Main().Reset();
        engine::Input::Main().SetSource(&script);
    }
    ~InputTest() override {
        engine::Input::Main().SetSource(nullptr);
        engine::Input::Main().Reset();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
        InputTouch::touchCount = 0;
    }

    // Pixels of a point given in screen fractions.
    static engine::Vector2 At(float x, float y) { return {x * kWidth, y * kHeight}; }

    // One rendered frame: the frame's input is sampled and the input state runs, then `steps`
    // logic steps hand the pool over.
    void Frame(const engine::InputFrame& frame, int steps = 1) {
        script.Push(frame);
        engine::Input::Main().BeginFrame();
        entity.Update();
        for (int i = 0; i < steps; ++i) entity.MyUpdate();
    }
    void Touch(engine::TouchPhase phase, float x, float y, int steps = 1) {
        Frame(engine::InputFrame{}.AddTouch(0, phase, At(x, y)), steps);
    }
    void NoTouch(int steps = 1) { Frame(engine::InputFrame{}, steps); }

    engine::InputScript script;
    TelegramKeeper user;
    InputEntity entity{InputEntityStates::DoubleTouchState::GetInstance(), &user};
};
