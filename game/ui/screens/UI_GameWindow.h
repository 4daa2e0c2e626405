#pragma once
// The shared prompt dialog. Its opener sets the kind of question before the show message.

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

class UI_GameWindow {
public:
    static inline GameWindowType gameWindowType = GameWindowType::Delete_Club;
};
