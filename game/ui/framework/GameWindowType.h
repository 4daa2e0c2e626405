#pragma once
// The kinds of the shared prompt dialog: what it asks and what its buttons do.

enum class GameWindowType : int {
    Delete_Club = 0,
    Delete_Country = 1,
    Release_Player = 2,
    Quit_Match = 3,
    Rate = 4,
    FouledGameOver = 5,
    LimitedBuySuccess = 6,
    RetainWorldCupDatas = 7,
};
