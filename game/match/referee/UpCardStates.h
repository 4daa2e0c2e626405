#pragma once
// The steps of the main referee's card sequence, kept in his record.

enum class UpCardStates : int {
    InitState = 0,
    RunToDestination = 1,
    BeforeShowCard = 2,
    AfterShowCard = 3,
    FinishedUpCard = 4,
};
