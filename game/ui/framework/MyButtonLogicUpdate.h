#pragma once
// The match pad's button B (shoot or slide): a PadButton with the touch button's rules, whose
// press that slides off still clicks if it ends back on it. It clicks 0.1 s of game time after
// the release ("BButtonOnClicked" for the object "BButton"), at once below time scale 0.01.

#include "game/ui/framework/PadButton.h"

class MyButtonLogicUpdate : public PadButton {
public:
    static constexpr float kSendMessageWaitTime = 0.1f;

    MyButtonLogicUpdate() : PadButton(kSendMessageWaitTime) {}

    void MyUpdate() override;

protected:
    int TakeId() override { return idCount++; }

private:
    static inline int idCount = 0;
};
