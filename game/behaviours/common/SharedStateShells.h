#pragma once
// SHELLS until the open-play, steal, defend and attack behaviours and the corner, goal-kick,
// free-kick and penalty behaviours exist: the shared states the role and keeper states host for
// them, each doing nothing, so that a footballer handed one stands as he was.

#include "game/match/framework/State.h"

class MyPlayerBase;

// Dribbling, passing and shooting.
class CommonDribble : public SingletonState<CommonDribble, MyPlayerBase> {};
class CommonDribbleToTurn : public SingletonState<CommonDribbleToTurn, MyPlayerBase> {};
class CommonReadyToPass : public SingletonState<CommonReadyToPass, MyPlayerBase> {};
class CommonReadyToShoot : public SingletonState<CommonReadyToShoot, MyPlayerBase> {};
// Receiving, chasing, supporting, waiting and the user's control.
class CommonRuntoReceiveBall : public SingletonState<CommonRuntoReceiveBall, MyPlayerBase> {};
class CommonChaseBall : public SingletonState<CommonChaseBall, MyPlayerBase> {};
class CommonSupportAttack : public SingletonState<CommonSupportAttack, MyPlayerBase> {};
class CommonWait : public SingletonState<CommonWait, MyPlayerBase> {};
class CommonBeControlled : public SingletonState<CommonBeControlled, MyPlayerBase> {};
// Winning the ball, losing it and slides.
namespace StealBallSubStates {
class StealBallStartState : public SingletonState<StealBallStartState, MyPlayerBase> {};
}
class CommonBeStealed : public SingletonState<CommonBeStealed, MyPlayerBase> {};
class CommonSlidingDropDown : public SingletonState<CommonSlidingDropDown, MyPlayerBase> {};
class CommonSlidingFouled : public SingletonState<CommonSlidingFouled, MyPlayerBase> {};
// Standing in the side's shape.
namespace CommonDefendSubStates {
class DefendInitState : public SingletonState<DefendInitState, MyPlayerBase> {};
}
namespace CommonAttackSubStates {
class ArriveToDestination : public SingletonState<ArriveToDestination, MyPlayerBase> {};
}
// Corners, goal kicks and the keeper's ball, free kicks and penalties.
class CommonGameCornerReserve : public SingletonState<CommonGameCornerReserve, MyPlayerBase> {};
class CommonGameCornerNotReserve : public SingletonState<CommonGameCornerNotReserve, MyPlayerBase> {};
class CommonGameCornerServeReceiveBall : public SingletonState<CommonGameCornerServeReceiveBall, MyPlayerBase> {};
class CommonGameGoalReserve : public SingletonState<CommonGameGoalReserve, MyPlayerBase> {};
class CommonGameGoalServeReturnBack : public SingletonState<CommonGameGoalServeReturnBack, MyPlayerBase> {};
class CommonGameGoalServeRunToReceiveBall
    : public SingletonState<CommonGameGoalServeRunToReceiveBall, MyPlayerBase> {};
class CommonGoalServeRunToReceiveBall : public SingletonState<CommonGoalServeRunToReceiveBall, MyPlayerBase> {};
class CommonGoalKeeperGetTheBall : public SingletonState<CommonGoalKeeperGetTheBall, MyPlayerBase> {};
class CommonGameIndirectFreeKick : public SingletonState<CommonGameIndirectFreeKick, MyPlayerBase> {};
class CommonGameDirectFreeKick : public SingletonState<CommonGameDirectFreeKick, MyPlayerBase> {};
class CommonGamePenalties : public SingletonState<CommonGamePenalties, MyPlayerBase> {};
class CommonGamePenaltyShootout : public SingletonState<CommonGamePenaltyShootout, MyPlayerBase> {};
