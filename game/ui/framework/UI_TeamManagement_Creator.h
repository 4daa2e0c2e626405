#pragma once
// The creator of Team Management. The prompt dialog releases the chosen player through it.

#include "game/ui/framework/UI_ScreenCreator.h"

// What Team Management offers its creator.
class UI_TeamManagementBase : public UIScreen {
public:
    virtual void DeleteCurrentPlayer() = 0;

protected:
    ~UI_TeamManagementBase() = default;
};

class UI_TeamManagement_Creator : public UI_CreatorOf<UI_TeamManagement_Creator> {
public:
    UI_TeamManagement_Creator() : UI_CreatorOf({"UIPrefab/UI_TeamManagement", ScreenGets::CreatorAndCamera}) {}

    void DeleteCurrentPlayer();
};
