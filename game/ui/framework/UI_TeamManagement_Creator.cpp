/*
 * Passes a player deletion on to the Team Management screen, and does nothing when ScreenAs finds
 * none.
 */
#include "game/ui/framework/UI_TeamManagement_Creator.h"

void UI_TeamManagement_Creator::DeleteCurrentPlayer() {
    if (UI_TeamManagementBase* screen = ScreenAs<UI_TeamManagementBase>()) screen->DeleteCurrentPlayer();
}
