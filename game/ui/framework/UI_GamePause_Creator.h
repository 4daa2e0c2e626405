#pragma once
// The creator of the pause and rest screen: showing it builds the screen from its template (when
// the screens have registered one) under the creator's object, hiding it destroys the screen.

#include <string_view>

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UI_ScreenCreator.h"

namespace engine {
class Object;
}

class UI_GamePause_Creator : public SolenInstance<UI_GamePause_Creator>, public UI_ScreenCreator {
public:
    static constexpr std::string_view kTemplatePath = "UIPrefab/UI_GamePause";

    void Show() override;
    void Hide() override;

private:
    engine::Object* screen = nullptr;
};
