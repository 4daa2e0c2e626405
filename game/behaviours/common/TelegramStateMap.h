#pragma once
// A global state's map from a telegram kind to the state its machine changes to, and the answer:
//   static constexpr TelegramRow<Owner> rows[] = {{MessageType::Msg_Wait, &InstanceOf<Wait, Owner>, true}, ...};
//   if (const std::optional<bool> answer = ApplyTelegramMap(machine, rows, telegram.msg)) return *answer;

#include <cstddef>
#include <optional>

#include "game/match/framework/MessageType.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"

template <class Owner>
struct TelegramRow {
    MessageType msg;
    State<Owner>* (*state)();
    bool handled;
};

template <class S, class Owner>
State<Owner>* InstanceOf() {
    return S::GetInstance();
}

// Changes the machine to the row's state and gives the row's answer; none when no row has the kind.
template <class Owner, size_t N>
std::optional<bool> ApplyTelegramMap(StateMachine<Owner>& machine, const TelegramRow<Owner> (&rows)[N],
                                     MessageType msg) {
    for (const TelegramRow<Owner>& row : rows) {
        if (row.msg != msg) continue;
        machine.ChangeState(row.state());
        return row.handled;
    }
    return std::nullopt;
}
