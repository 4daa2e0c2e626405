#pragma once
// The kinds of sound the game plays, shared by the match and the menus.

enum class AudioType : int {
    MenuMusic = 0,
    Acclaim_Regretful = 1,
    Acclaim_Audience = 2,
    Acclaim_GetGoal = 3,
    Acclaim_WinGame = 4,
    Ball_Shoot = 5,
    Ball_Touch = 6,
    Whistle_Long = 7,
    Whistle_Shoot = 8,
    Button_Menu = 9,
    Button_Back = 10,
    Button_Pay = 11,
    Button_AddCapacity = 12,
};
