#pragma once
// The body of a footballer or referee: the component on the object made from "Prefab/Player" or
// "Prefab/referee". Its position and yaw are the object's own; it builds its AI entity
// (MyPlayerBase) from its role in InitPlayer and steps it in MyUpdate.
//
// For now the body only stands where it is put and carries its velocity for the drawing offset;
// the entity it builds has no behaviour yet.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/match/tables/PlayerRole.h"
#include "game/player/AnimationType.h"
#include "game/player/PlayerData.h"
#include "game/player/RunMode.h"

class MyPlayerBase;
class SoccerTeam;

namespace engine {
class Object;
}

class Player : public engine::Component {
public:
    Player();
    ~Player() override;

    // Builds the body's entity: footballers with their record id, formation role, team, slot (0 to
    // 10) and position code; referees with id 0, their role, the blue team, slot -10 and no code.
    // A footballer joins his team's list of his formation line, takes his entity's id into his
    // object's name and moves under his team's object.
    void InitPlayer(int playerID, PlayerRole role, SoccerTeam* soccerTeam, int standIndex,
                    const std::string& CurrentStandPosName);
    // One logic step of the body.
    void MyUpdate();

    engine::Vector3 Pos() const;
    void SetPosition(const engine::Vector3& position);
    // Puts the body on the ground, keeping x and z.
    void SetPositionYzero();
    // Places the body and makes the place its run destination.
    void SetToDestation(const engine::Vector3& position);
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);
    void SetVelocity(const engine::Vector3& velocity) { m_dPlayerData.m_pRunPara.SetVelocty(velocity); }
    engine::Vector3 GetVelocity() const { return m_dPlayerData.m_pRunPara.m_vVelocity; }

    // Gives the body to the user, and back to its role.
    void SetIsControlled();
    void SetUnControlled();

    PlayerData m_dPlayerData;
    // The entity built by InitPlayer; owned by the body.
    MyPlayerBase* m_player = nullptr;
    // Parts of the template: the ball held in the hands, the back number, the ground shadow, and a
    // referee's cards.
    engine::Object* bodyBall = nullptr;
    engine::Object* number = nullptr;
    engine::Object* shadow = nullptr;
    engine::Object* refereeCardYellow = nullptr;
    engine::Object* refereeCardRed = nullptr;

protected:
    // The entity goes with the body.
    void OnDestroyed() override;

private:
    // Where the role's start state puts the body before the match starts.
    void TakeStartSpot(PlayerRole role, const SoccerTeam* soccerTeam, int standIndex);

    std::unique_ptr<MyPlayerBase> entity_;

public:
    // Added for Referee and the pitch states; the owner fills it in.
    // The referees' role entity, made by their own class, takes the place of the one InitPlayer
    // built. The run mode and its destination are only kept (the body does not move by itself),
    // a heading turns the body at once, and the clip asked for is only kept.
    void SetRoleEntity(std::unique_ptr<MyPlayerBase> entity);
    void SetCurrentRunMode(run_mode runMode, const engine::Vector3& para);
    run_mode GetCurrentRunMode() const { return currentRunMode_; }
    // Within 0.25 m of the run destination.
    bool IfArriveDestination() const;
    void SetRotation(const engine::Vector3& heading);
    void PlayAnimation(animation_type type) { currentAnimation_ = type; }
    animation_type CurrentAnimation() const { return currentAnimation_; }

private:
    run_mode currentRunMode_ = run_mode::Idle;
    animation_type currentAnimation_ = animation_type::Null;
};
