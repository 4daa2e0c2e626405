/*
 * Copies a running match into one value and writes it back. The constructor walks from the pitch's
 * record to the entities, ball, camera, teams and referees it points to, copying each record and
 * reading the values held by scene objects. ResumeFrameData takes nearly the same path in the
 * other direction, with records before the objects that use them. Bodies are stored with a pointer
 * to their live entity, so a restore writes into the existing objects and creates none; those
 * entities must outlive the snapshot.
 */
#include "game/match/replay/EachFrameData.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/replay/RecordCopy.h"
#include "game/match/replay/ReplayRecords.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"

namespace {

// The entity must have a body. The ball in the hands and the animation controller may be missing:
// the ball then counts as hidden and the clip fields keep their defaults.
ObjectPlayerInfo TakeBody(MyPlayerBase& entity) {
    Player& body = *entity.Body();
    ObjectPlayerInfo info;
    info.isActive = body.Owner().ActiveSelf();
    info.isBallActive = body.bodyBall != nullptr && body.bodyBall->ActiveSelf();
    info.position = body.Pos();
    info.rotation = body.Rotation();
    info.playerData = RecordCopy::Take(body.m_dPlayerData);
    info.myPlayerBaseData = RecordCopy::Take(entity.m_dMyPlayerBaseData);
    // A link to the live entity and not a copy: ResumeBody uses it to find where to write.
    info.player = &entity;
    if (const AnimationController* clips = body.animationCtrl) {
        clips->GetCurrentAnimationNameAndTime(info.aniType, info.animationName, info.animationTime);
        clips->GetCurrentMixAnimationInfo(info.MixAniType, info.MixAniTime);
    }
    return info;
}

std::vector<ObjectPlayerInfo> TakeTeam(SoccerTeam& team) {
    std::vector<ObjectPlayerInfo> bodies;
    bodies.reserve(team.GetMembers().size());
    for (MyPlayerBase* member : team.GetMembers()) bodies.push_back(TakeBody(*member));
    return bodies;
}

// A body's object shows as it did; an inactive one takes its records and place back but plays no
// clip.
void ResumeBody(const ObjectPlayerInfo& info) {
    MyPlayerBase& entity = *info.player;
    Player& body = *entity.Body();
    body.Owner().SetActive(info.isActive);
    // The records go in first, then the position and rotation through the body's setters, so the
    // scene object ends at the saved place.
    RecordCopy::Resume(entity.m_dMyPlayerBaseData, info.myPlayerBaseData);
    RecordCopy::Resume(body.m_dPlayerData, info.playerData);
    body.SetPosition(info.position);
    body.SetRotation(info.rotation);
    if (AnimationController* clips = body.animationCtrl) {
        // Done for inactive bodies too; only starting the saved clip and the head look depends on
        // the body being active.
        clips->TopAllAnimation();
        if (info.isActive) {
            clips->PlayAnimationWithName(info.aniType, info.animationTime, info.animationName);
            clips->ResumeMixAnimation(info.MixAniType, info.MixAniTime);
        }
    }
    if (body.bodyBall != nullptr) body.bodyBall->SetActive(info.isBallActive);
}

}  // namespace

// Of the match state only its MatchSnapshotValues base is copied. The pitch's record comes through
// its own copy form where it has one.
EachFrameData::EachFrameData(SoccerPitch& pitch)
    : m_dMatchState(pitch.m_dMatchState), m_dSoccerPitchData(RecordCopy::Take(pitch.m_dSoccerPitchData)) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    m_dSoccerPitchEntityData = RecordCopy::Take(match.pitchEntity->m_dSoccerPitchEntityData);
    m_dInputEntityData = RecordCopy::Take(match.inputEntity->m_dInputEntityData);
    m_dMyControlPlayerData = RecordCopy::Take(match.m_pControlledPlayer->m_dMyControlePlayerData);
    SoccerBall& ball = *match.m_pBall;
    m_dSoccerBallData = RecordCopy::Take(ball.m_dSoccerBallData);
    m_dObjectSoccer = {ball.Owner().ActiveSelf(), ball.GetPosition(), ball.GetVelocity()};
    // The camera is optional. Without one its record and pose keep their defaults, and a camera
    // without a lens is stored with a field of view of 0.
    if (const MainCamera* camera = MainCamera::GetInstance()) {
        m_dMainCameraData = RecordCopy::Take(camera->m_dMainCameraData);
        const engine::Transform& pose = camera->GetTransform();
        const engine::Camera* lens = camera->Camera();
        m_dObjectMainCameraInfo = {pose.Position(), pose.Rotation(), lens != nullptr ? lens->FieldOfView() : 0.0f};
    }
    SoccerTeam& red = *match.m_pRedTeam;
    SoccerTeam& blue = *match.m_pBlueTeam;
    m_dRedTeamData = RecordCopy::Take(red.m_dSoccerTeamData);
    m_dBlueTeamData = RecordCopy::Take(blue.m_dSoccerTeamData);
    m_dRedTeamEntityData = RecordCopy::Take(red.TeamEntity()->m_dSoccerTeamEntityData);
    m_dBlueTeamEntityData = RecordCopy::Take(blue.TeamEntity()->m_dSoccerTeamEntityData);
    m_dRedTeamPlayers = TakeTeam(red);
    m_dBlueTeamPlayers = TakeTeam(blue);
    // A referee may be missing, or have a body but no entity; both are skipped, so a place in this
    // list does not tell which referee it is. The stored entity pointer does.
    for (Player* referee : {match.m_pMainJuder, match.m_pLeftTopJudger, match.m_pRightDownJuder}) {
        if (referee != nullptr && referee->m_player != nullptr) m_dJudgersPlayers.push_back(TakeBody(*referee->m_player));
    }
    // These lengths mark the moment of the snapshot in the recorded lists: what is appended later
    // is what a replay from here reads.
    m_dInputAndRandomInfo = ReplayRecords::Lengths(pitch.m_dMatchState);
}

void EachFrameData::ResumeFrameData(SoccerPitch& pitch) const {
    // The cast limits the assignment to the base part; the members MatchState adds to it are not
    // touched by this line.
    static_cast<MatchSnapshotValues&>(pitch.m_dMatchState) = m_dMatchState;
    RecordCopy::Resume(pitch.m_dSoccerPitchData, m_dSoccerPitchData);
    // Bound to the live record after it was restored, so the ball, teams and entities below are
    // reached through the pointers just put back. They must still point to living objects.
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    RecordCopy::Resume(match.pitchEntity->m_dSoccerPitchEntityData, m_dSoccerPitchEntityData);
    RecordCopy::Resume(match.inputEntity->m_dInputEntityData, m_dInputEntityData);
    RecordCopy::Resume(match.m_pControlledPlayer->m_dMyControlePlayerData, m_dMyControlPlayerData);
    SoccerBall& ball = *match.m_pBall;
    RecordCopy::Resume(ball.m_dSoccerBallData, m_dSoccerBallData);
    if (MainCamera* camera = MainCamera::GetInstance()) {
        RecordCopy::Resume(camera->m_dMainCameraData, m_dMainCameraData);
        engine::Transform& pose = camera->GetTransform();
        pose.SetPosition(m_dObjectMainCameraInfo.position);
        pose.SetRotation(m_dObjectMainCameraInfo.rotation);
        // Applied only if the camera has a lens now. A snapshot taken without a lens would set 0
        // here.
        if (engine::Camera* lens = camera->Camera()) lens->SetFieldOfView(m_dObjectMainCameraInfo.filedOfView);
    }
    SoccerTeam& red = *match.m_pRedTeam;
    SoccerTeam& blue = *match.m_pBlueTeam;
    RecordCopy::Resume(red.m_dSoccerTeamData, m_dRedTeamData);
    RecordCopy::Resume(blue.m_dSoccerTeamData, m_dBlueTeamData);
    RecordCopy::Resume(red.TeamEntity()->m_dSoccerTeamEntityData, m_dRedTeamEntityData);
    RecordCopy::Resume(blue.TeamEntity()->m_dSoccerTeamEntityData, m_dBlueTeamEntityData);
    // The ball's record is already back, so these calls bring the scene object into line with it.
    ball.SetObjectActivity(m_dObjectSoccer.isActive);
    ball.SetPosition(m_dObjectSoccer.position);
    ball.SetVelocity(m_dObjectSoccer.velocity);
    // The team records are restored before this, so each body is put back into a side that already
    // has its old values.
    for (const std::vector<ObjectPlayerInfo>* team : {&m_dRedTeamPlayers, &m_dBlueTeamPlayers}) {
        for (const ObjectPlayerInfo& info : *team) ResumeBody(info);
    }
    for (const ObjectPlayerInfo& info : m_dJudgersPlayers) ResumeBody(info);
    // Comes last, so the read positions end at the snapshot's lengths whatever the steps above did
    // to them.
    ReplayRecords::ReadFrom(pitch.m_dMatchState, m_dInputAndRandomInfo);
}

size_t EachFrameData::Bytes() const {
    // The object's own size covers the records stored in place and the vectors' headers, but not
    // the bodies, which lie in separate memory and are added below.
    size_t bytes = sizeof(*this);
    for (const std::vector<ObjectPlayerInfo>* bodies : {&m_dBlueTeamPlayers, &m_dRedTeamPlayers, &m_dJudgersPlayers}) {
        // Capacity and not size, because reserved but unused places take memory too.
        bytes += bodies->capacity() * sizeof(ObjectPlayerInfo);
        for (const ObjectPlayerInfo& info : *bodies) {
            // A short name fits inside the string object, which is already counted. If an empty
            // string has capacity 15, a name with capacity 15 adds nothing, and one with capacity
            // 30 adds 31, the extra byte being the terminator.
            if (info.animationName.capacity() > std::string().capacity()) bytes += info.animationName.capacity() + 1;
        }
    }
    return bytes;
}
