#pragma once
// The match scene's start: at its first frame the curtain fades out and the match's result is
// still to be applied. A match scene in which no
// match could be built is logged and left for the main menu.

#include "engine/core/Component.h"

class GamePlayingUIControl : public engine::Component {
protected:
    void OnFirstFrame() override;
};
