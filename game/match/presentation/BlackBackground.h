#pragma once
// The half-black overlay that flashes over a cut. For now it keeps the fades asked for and shows
// nothing.

#include <vector>

#include "game/match/framework/SolenInstance.h"

enum class ShowState : int { disappear = 0, appear = 1, appearToDisappear = 2, disappearToAppear = 3 };

class BlackBackground : public SolenInstance<BlackBackground> {
public:
    struct Fade {
        ShowState state;
        float time;
    };

    void ShowBackground(ShowState showstate, float time) { fades.push_back({showstate, time}); }
    void StopShowing() { ++stopShowingCalls; }

    std::vector<Fade> fades;
    int stopShowingCalls = 0;
};
