#pragma once
// The My Squad screen, through which every match starts. Until the screen comes, the value the
// kit screen leaves for it: who opened it.

#include "game/ui/framework/WhichCallMe.h"

class UI_MySquad {
public:
    static inline WhichCallMe whichCallMe = WhichCallMe::UI_NULL;
};
