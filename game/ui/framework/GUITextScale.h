#pragma once
// Makes sure the screen's scale against 800 × 480 is known (GlobalDefine::init) when a label
// that a template marks with it is created; nothing else.

#include "engine/core/Component.h"
#include "game/match/framework/GlobalDefine.h"

class GUITextScale : public engine::Component {
protected:
    void OnCreated() override { GlobalDefine::init(); }
};
