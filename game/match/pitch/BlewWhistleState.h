#pragma once
// The steps of the whistle sequence that ends a period. Null is the sequence done.

enum class BlewWhistleState : int {
    WaitingGameOverTime = 0,
    WaitingWhistle_shoot1 = 1,
    WaitingWhistle_shoot2 = 2,
    WaitingWhistle_Long = 3,
    Null = 4,
};
