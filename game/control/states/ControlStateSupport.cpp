#include "game/control/states/ControlStateSupport.h"

#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace ControlStateSupport {

MyPlayerBase* EntityOf(const MyControlPlayer* owner) {
    const Player* body = owner->ControlledPlayer();
    return body != nullptr ? body->m_player : nullptr;
}

SoccerTeam* TeamOf(const MyControlPlayer* owner) {
    const MyPlayerBase* entity = EntityOf(owner);
    return entity != nullptr ? entity->Team() : nullptr;
}

namespace {

SoccerPitchEntity* PitchEntity() {
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    return pitch != nullptr ? pitch->m_dSoccerPitchData.pitchEntity : nullptr;
}

}  // namespace

bool InTutorial() { return SoccerPitchData::pitchCurrentState == pitch_state::GameTutorial; }

bool TutorialAllows(GameTutorialSubStates step, bool TutorialParameter::*flag) {
    SoccerPitchEntity* entity = PitchEntity();
    if (!InTutorial() || entity == nullptr) return true;
    SoccerPitchEntityData& data = entity->m_dSoccerPitchEntityData;
    if (data.currentGameTutorialSubStates != step) return false;
    data.tutorialParameter.*flag = true;
    return true;
}

void MoveAt(MyControlPlayer* owner, const engine::Vector3& velocity) {
    Player* body = owner->ControlledPlayer();
    body->SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    body->SetVelocity(velocity);
}

void StandStill(MyControlPlayer* owner) { MoveAt(owner, engine::Vector3::zero()); }

float BallDistanceSqr(const MyControlPlayer* owner) {
    engine::Vector3 toBall = SoccerBall::Pos() - owner->ControlledPlayer()->Pos();
    toBall.y = 0.0f;
    return toBall.SqrMagnitude();
}

engine::Vector3 TurnedOffset(const MyControlPlayer* owner, const engine::Vector3& offset) {
    const Player* body = owner->ControlledPlayer();
    return body->Pos() + VectorCal::TurnVec3WithAngle(offset, body->Angle(), 2);
}

}  // namespace ControlStateSupport
