#pragma once
// A telegram: who sends what to whom. Delivery is immediate, so every telegram the dispatcher builds
// carries the dispatch time 0; the other fields keep their "unset" values (-1, Null) on a telegram
// built without arguments.

#include <variant>

#include "game/match/framework/MessageType.h"

// What a sender may attach: nothing, or the hold time of button A in seconds.
using TelegramExtraInfo = std::variant<std::monostate, float>;

struct Telegram {
    // Two telegrams whose dispatch times differ by less than this are the same telegram.
    static constexpr float smallestDelay = 0.25f;

    int sender = -1;
    int receiver = -1;
    MessageType msg = MessageType::Null;
    float dispatchTime = -1.0f;
    TelegramExtraInfo extraInfo;

    Telegram() = default;
    Telegram(float time, int sender_, int receiver_, MessageType msg_, TelegramExtraInfo info = {})
        : sender(sender_), receiver(receiver_), msg(msg_), dispatchTime(time), extraInfo(info) {}

    // The attached float, or null when the telegram carries none.
    const float* ExtraFloat() const { return std::get_if<float>(&extraInfo); }

    // Same sender, receiver and kind, dispatched within smallestDelay of each other; the payload is
    // not compared.
    bool operator==(const Telegram& other) const;
    bool operator!=(const Telegram& other) const { return !(*this == other); }
    bool operator<(const Telegram& other) const { return *this != other && dispatchTime < other.dispatchTime; }
    bool operator>(const Telegram& other) const { return *this != other && dispatchTime > other.dispatchTime; }
};
