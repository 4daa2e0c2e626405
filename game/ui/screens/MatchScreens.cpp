#include "game/ui/screens/MatchScreens.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/screens/UI_GamePause.h"

void RegisterMatchScreens() {
    engine::Templates::Register(std::string(UI_GamePause_Creator::kTemplatePath),
                                [](engine::Object& root) { root.Add<UI_GamePause>(); });
}
