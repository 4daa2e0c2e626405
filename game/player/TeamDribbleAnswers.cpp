/*
 * Passes each question on to the team, with the band choosing which of five receiver searches
 * runs. Only a reference is held, so the team must outlive this object.
 */
#include "game/player/TeamDribbleAnswers.h"

#include "game/team/SoccerTeam.h"

MyPlayerBase* TeamDribbleAnswers::BestReceiver(BallArea band, MyPlayerBase& passer) {
    switch (band) {
        case BallArea::WeRestrictedArea: return team_.WeRestrictedAreaGetBestReceiver(&passer);
        case BallArea::WeBackcourtArea: return team_.BackcourtAreaGetBestReceiver(&passer);
        case BallArea::MidfielderArea: return team_.MidfielderAreaGetBestReceiver(&passer);
        case BallArea::Frontcourt: return team_.FrontcourtAreaGetBestReceiver(&passer);
        case BallArea::OppsRestrictedArea: return team_.OppsRestrictedAreaGetBestReceiver(&passer);
    }
    // Reached only by a value outside the five bands, which leaves the passer without a receiver.
    return nullptr;
}

bool TeamDribbleAnswers::CanShoot(MyPlayerBase& shooter) { return team_.CanShoot(&shooter); }

bool TeamDribbleAnswers::CurrentPathNode(engine::Vector3& node) { return team_.GetDribblePathNode(node); }
