#pragma once
// States for tests: one that counts its Enters and Exits, and one that records the telegrams its
// owner is handed, with their senders, and keeps him in it.

#include <vector>

#include "game/match/framework/State.h"
#include "game/match/framework/Telegram.h"

template <class Owner>
struct CountingState : State<Owner> {
    void Enter(Owner*) override { ++enters; }
    void Exit(Owner*) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

template <class Owner>
struct RecordingState : State<Owner> {
    bool OnMessage(Owner*, const Telegram& telegram) override {
        received.push_back(telegram.msg);
        senders.push_back(telegram.sender);
        return true;
    }
    std::vector<MessageType> received;
    std::vector<int> senders;
};
