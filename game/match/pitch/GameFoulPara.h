#pragma once
// The facts of the current stoppage (foul, offside, free kick, shoot-out takers), passed between the
// footballers that report it, the pitch states, the referees and the team AI. One per match, in
// the match record; a copy holds the same footballers.

#include <vector>

#include "engine/core/Vector3.h"
#include "game/team/TeamColor.h"

class MyPlayerBase;

enum class FouledType : int { RedCard = 0, YellowCard = 1, NoCard = 2 };

// The area in which a free kick is taken; the blue team's areas lie in front of the goal it defends.
enum class DirectAndIndirectPosition : int {
    BlueTeamSmallArea = 0,
    BlueTeamExclusionArea = 1,
    RedTeamSmallArea = 2,
    RedTeamExclusionArea = 3,
    OtherArea = 4,
};

class GameFoulPara {
public:
    GameFoulPara(bool _hasFouled, MyPlayerBase* _foulPlayer, bool _hasOffside)
        : hasFouled(_hasFouled), foulPlayer(_foulPlayer), hasOffside(_hasOffside) {}

    bool hasFouled;
    MyPlayerBase* foulPlayer;
    // The fouled footballer; after an offside the free-kick taker; in the shoot-out the taker.
    MyPlayerBase* beFouledPlayer = nullptr;
    FouledType fouledType = FouledType::RedCard;
    engine::Vector3 foulPlayerPosition;
    // The free-kick or penalty spot; after an offside the offside position.
    engine::Vector3 beFouledPlayerPosition;
    engine::Vector3 beFouledPlayerHeading;
    DirectAndIndirectPosition kickArea = DirectAndIndirectPosition::BlueTeamSmallArea;
    // The side that fouled or was offside; in the shoot-out the side whose turn comes next.
    team_color foulTeamColor = team_color::blue;
    // The last pass was offside: the receiver it was flagged for, and where he stood.
    bool hasOffside;
    MyPlayerBase* offsideReceiver = nullptr;
    engine::Vector3 offsidePosition;
    // Raised by the main referee once he has shown the card.
    bool beginServeTag = false;
    int CurrentPenaltyShootoutNumber = 0;
    int PenaltyShootoutPlayerNumber = 0;
    std::vector<MyPlayerBase*> BlueTeamPenalPlayers;
    std::vector<MyPlayerBase*> RedTeamPenalPlayers;
};
