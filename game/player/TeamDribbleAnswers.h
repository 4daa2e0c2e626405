#pragma once
// The ball carrier's questions answered by his SoccerTeam: its receiver chooser for the band, its
// shot test and its planned dribble route.

#include "game/player/DribbleDecisionTeam.h"

class SoccerTeam;

class TeamDribbleAnswers final : public DribbleDecisionTeam {
public:
    explicit TeamDribbleAnswers(SoccerTeam& team) : team_(team) {}

    MyPlayerBase* BestReceiver(BallArea band, MyPlayerBase& passer) override;
    bool CanShoot(MyPlayerBase& shooter) override;
    bool CurrentPathNode(engine::Vector3& node) override;

private:
    SoccerTeam& team_;
};
