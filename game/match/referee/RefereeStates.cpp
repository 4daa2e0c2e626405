#include "game/match/referee/RefereeStates.h"

#include "engine/core/Log.h"
#include "game/match/referee/Referee.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"

namespace RefereeStates {

void GameStartState::Enter(Referee* referee) {
    Player* body = referee->Body();
    if (body == nullptr) return;
    switch (referee->Role()) {
        case PlayerRole::top_referee:
            body->SetPosition(GameRegion::LeftTopRefereeStartPos);
            body->SetRotation(GameRegion::LeftTopRefereeStartRot.y);
            return;
        case PlayerRole::down_referee:
            body->SetPosition(GameRegion::RightDownRefereeStartPos);
            body->SetRotation(GameRegion::RightDownRefereeStartRot.y);
            return;
        case PlayerRole::main_referee:
            body->SetPosition(GameRegion::MainRefereeStartPos);
            body->SetRotation(GameRegion::MainRefereeStartRot.y);
            return;
        default: engine::Log::Warning("RefereeStates: a referee of a footballer's role has no start spot"); return;
    }
}

}  // namespace RefereeStates
