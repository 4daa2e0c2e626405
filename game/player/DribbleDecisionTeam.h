#pragma once
// What the computer's ball carrier asks of his side when he decides: the team-mate the side
// would pass to from a band of the pitch (never the passer or the keeper; none only when there is
// no such team-mate), whether a shot finds a target safe from every opponent, and the current node
// of the side's planned dribble route.

#include "engine/core/Vector3.h"
#include "game/player/BallArea.h"

class MyPlayerBase;

class DribbleDecisionTeam {
public:
    virtual MyPlayerBase* BestReceiver(BallArea band, MyPlayerBase& passer) = 0;
    virtual bool CanShoot(MyPlayerBase& shooter) = 0;
    // False while the route has no current node.
    virtual bool CurrentPathNode(engine::Vector3& node) = 0;

protected:
    ~DribbleDecisionTeam() = default;
};
