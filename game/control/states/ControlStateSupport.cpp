/*
 * Gives the user-control states their common steps on the controlled footballer, all of them
 * working through the owner and keeping no state of their own. The getters for entity and team
 * accept an owner without a footballer and then give null, while the helpers that move or measure
 * the body use it unchecked, so a state may call those only while a footballer is controlled.
 * Telegram helpers return true when they have dealt with a telegram, which lets a state return
 * their result directly from OnMessage.
 */
#include "game/control/states/ControlStateSupport.h"

#include <algorithm>

#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"

namespace ControlStateSupport {

// Null when no footballer is controlled; TeamOf builds on this and passes the null on, so callers
// can test one result instead of the whole chain.
MyPlayerBase* EntityOf(const MyControlPlayer* owner) {
    const Player* body = owner->ControlledPlayer();
    return body != nullptr ? body->m_player : nullptr;
}

SoccerTeam* TeamOf(const MyControlPlayer* owner) {
    const MyPlayerBase* entity = EntityOf(owner);
    return entity != nullptr ? entity->Team() : nullptr;
}

namespace {

SoccerPitchEntity* PitchEntity(const SoccerPitch* pitch) {
    return pitch != nullptr ? pitch->m_dSoccerPitchData.pitchEntity : nullptr;
}

}  // namespace

bool InTutorial(const MyControlPlayer* owner) { return owner->Match().pitch.pitchCurrentState == pitch_state::GameTutorial; }

bool TutorialAllows(const MyControlPlayer* owner, GameTutorialSubStates step, bool TutorialParameter::*flag) {
    SoccerPitchEntity* entity = PitchEntity(owner->Pitch());
    // Outside the tutorial, or without a pitch entity to ask, the button is allowed and no flag is
    // touched.
    if (!InTutorial(owner) || entity == nullptr) return true;
    SoccerPitchEntityData& data = entity->m_dSoccerPitchEntityData;
    // At another step the button is refused before the flag is written, so a press made too early
    // does not count for the tutorial.
    if (data.currentGameTutorialSubStates != step) return false;
    data.tutorialParameter.*flag = true;
    return true;
}

void MoveAt(MyControlPlayer* owner, const engine::Vector3& velocity) {
    Player* body = owner->ControlledPlayer();
    // The mode is set with a zero vector and the velocity after it, so that the velocity given
    // here is the last one set.
    body->SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    body->SetVelocity(velocity);
}

void StandStill(MyControlPlayer* owner) { MoveAt(owner, engine::Vector3::zero()); }

float BallDistanceSqr(const MyControlPlayer* owner) {
    engine::Vector3 toBall = SoccerBall::Pos() - owner->ControlledPlayer()->Pos();
    // The height is dropped, so a ball high above his head counts as close. The result is squared:
    // compare it with a squared limit, 4 for 2 metres.
    toBall.y = 0.0f;
    return toBall.SqrMagnitude();
}

bool StickRunMode(MyControlPlayer* owner, MessageType msg) {
    Player& body = *owner->ControlledPlayer();
    switch (msg) {
        case MessageType::Msg_FirstTouchRock:
            body.SetCurrentRunMode(run_mode::RockControl, engine::Vector3::zero());
            return true;
        case MessageType::Msg_EndTouchRock:
            body.SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
            return true;
        default:
            return false;
    }
}

float PassStrength(const Telegram& clickedA) {
    const float* held = clickedA.ExtraFloat();
    // Half of the longest hold gives 0.5 and twice the longest is cut to 1. A click that carries
    // no hold time counts as 0, the weakest pass.
    return std::clamp((held != nullptr ? *held : 0.0f) / GlobalDefine::buttonATouchedMaxTime, 0.0f, 1.0f);
}

// The three telegrams of the button count as handled even when there are no markers to draw on, so
// the result does not depend on the presentation.
bool PassBarMessage(MyControlPlayer* owner, const Telegram& msg) {
    PlayingControlObject* markers = owner->m_dMyControlePlayerData.playingControl;
    switch (msg.msg) {
        case MessageType::Msg_ButtonAFirstTouched:
            if (markers != nullptr) markers->ShowPlayerPass(owner->ControlledPlayer());
            return true;
        case MessageType::Msg_ButtonAContinuedTouched: {
            const float* held = msg.ExtraFloat();
            if (markers != nullptr) markers->SetShowPassProgress((held != nullptr ? *held : 0.0f) / GlobalDefine::buttonATouchedMaxTime);
            return true;
        }
        case MessageType::Msg_ButtonAEndedTouched:
            if (markers != nullptr) markers->DisablePassShow();
            return true;
        default:
            return false;
    }
}

void KeepNearThePitch(MyControlPlayer* owner, float margin) {
    Player& body = *owner->ControlledPlayer();
    engine::Vector3 position = body.Pos();
    // With a margin of 1 he can stand one metre outside each line. Only x and z are limited; the
    // height stays as it was.
    position.x = std::clamp(position.x, GameRegion::pitchLeftBottom.x - margin, GameRegion::pitchRightTop.x + margin);
    position.z = std::clamp(position.z, GameRegion::pitchLeftBottom.z - margin, GameRegion::pitchRightTop.z + margin);
    body.SetPosition(position);
}

void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

void FaceTheStick(Player& body) {
    const RockMovePara& stick = body.Match().player.rockPara;
    if (stick.isRocking) body.RotateToTheRotation(stick.angle);
}

void TellThePitchPlayStarts(const MyPlayerBase& taker) {
    // Without a pitch entity there is no one to tell, and the telegram is not sent.
    if (const SoccerPitchEntity* entity = PitchEntity(taker.Pitch())) {
        MessageDispatcher::GetInstance()->DispatchMsg(taker.ID(), entity->ID(), MessageType::Msg_HasKickedOff);
    }
}

engine::Vector3 TurnedOffset(const MyControlPlayer* owner, const engine::Vector3& offset) {
    const Player* body = owner->ControlledPlayer();
    // The offset is turned by the yaw before it is added, so an offset to his front stays in front
    // of him whichever way he looks.
    return body->Pos() + VectorCal::TurnVec3WithAngle(offset, body->Angle(), 2);
}

}  // namespace ControlStateSupport
