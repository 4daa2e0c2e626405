/*
 * Writes a log line, then shows the offer's screen through the shared ShowScreen.
 */
#include "game/ui/framework/UI_ScreenCreators.h"

#include "engine/core/Log.h"

void UI_LimitedTimeBuy_Creator::Show() {
    engine::Log::Info("UI_LimitedTimeBuy_Creator.Show()");
    ShowScreen();
}
