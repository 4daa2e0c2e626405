#pragma once
// The shared behaviour states of open play, for the role and keeper states that host them.

#include "game/behaviours/common/CommonAttackSubStates.h"
#include "game/behaviours/common/CommonDefendSubStates.h"
#include "game/behaviours/common/CommonRuntoReceiveBall.h"
#include "game/behaviours/common/DribbleStates.h"
#include "game/behaviours/common/OffTheBallStates.h"
#include "game/behaviours/common/PassAndShotStates.h"
#include "game/behaviours/common/StealBallSubStates.h"
#include "game/behaviours/common/TackledStates.h"
