#pragma once
// The body of a footballer or referee: the component on the object made from "Prefab/Player" or
// "Prefab/referee". Its position and yaw are the object's own. It keeps the velocity, turns toward
// a destination yaw at most 500 degrees per second, kicks the ball with a 0.1 s kick lock, answers
// the ball-reach tests and hands the footballer to and from the user. InitPlayer builds its role
// entity (MyPlayerBase) and its movement: the steering, the sprint stamina and the movement state
// machine of run modes, which MyUpdate steps once per logic step.
//
// Units are metres, seconds and degrees; the pitch is the XZ plane and a positive turn carries +z
// toward +x.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/match/tables/PlayerRole.h"
#include "game/player/AnimationType.h"
#include "game/player/PlayerData.h"
#include "game/player/RunMode.h"

class SoccerBall;
class SoccerPitch;

class AnimationController;
class MyPlayerBase;
class SoccerTeam;
struct MatchState;
struct PlayerCapacity;

namespace engine {
class Object;
}

class Player : public engine::Component {
public:
    Player();
    ~Player() override;

    // --- Set-up and step ---
    // Builds the body's role entity and movement: footballers with their record id, formation
    // role, team, slot (0 to 10) and position code; referees with id 0, their role, the blue team,
    // slot -10 and no code. A footballer joins his team's list of his formation line, takes his
    // entity's id into his object's name and moves under his team's object.
    void InitPlayer(int playerID, PlayerRole role, SoccerTeam* soccerTeam, int standIndex,
                    const std::string& CurrentStandPosName);
    // One logic step: sprint bookkeeping, the turn, the role's step, the movement state.
    void MyUpdate();
    // A new sprint budget and the steering's speeds from the entity's capacities, for a footballer
    // who came on in this body; the run mode in force stays.
    void FitMovementToCapacity();

    // --- Position and facing ---
    engine::Vector3 Pos() const { return GetTransform().Position(); }
    // Where a node the clips move (a hand, a head point) stands now: in a run that nobody looks
    // at, the clips' pose is put on the nodes first (see PlayerTemplates).
    engine::Vector3 NodePosition(const engine::Object& node) const;
    // Places the body at once; the run destination stays.
    void SetPosition(const engine::Vector3& position);
    // Puts the body on the ground, keeping x and z.
    void SetPositionYzero();
    // Places the body and makes the place its run destination.
    void SetToDestation(const engine::Vector3& position);
    // The yaw, 0 to 360.
    float Angle() const;
    // (sin yaw, 0, cos yaw), also kept as the turning record's heading.
    engine::Vector3 Heading();
    static engine::Vector3 RockHeading(float angle);
    // The direction of the joystick's yaw.
    static engine::Vector3 RockHeading();
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);

    // --- Turning: SetRotation turns at once, RotateTo... only sets the yaw MyUpdate turns toward ---
    // Turns to face along the heading (its y ignored).
    void SetRotation(const engine::Vector3& heading);
    void SetRotation(float angle);
    // Turns to the joystick's yaw.
    void SetRotation();
    void SetRotationToBall();
    void RotateToTheRotation(const engine::Vector3& heading);
    void RotateToTheRotation();
    void RotateToTheRotation(float destAngle);
    void RotateToBall();

    // --- Velocity ---
    void SetVelocity(const engine::Vector3& velocity) { m_dPlayerData.m_pRunPara.SetVelocty(velocity); }
    engine::Vector3 GetVelocity() const { return m_dPlayerData.m_pRunPara.m_vVelocity; }
    float GetCurrentSpeed() const { return m_dPlayerData.m_pRunPara.m_dCurrentSpeed; }
    // Moves the body by velocity x step; with ySetZero it ends on the ground.
    void Translate(bool ySetZero);
    // Within 0.25 m of the run destination.
    bool IfArriveDestination() const;
    // The run clip for the body's speed, and the same with a head look toward the ball.
    void DealWithRunAnimation();
    void DealWithRunAnimationTowardsBall(animation_type animationType);

    // --- Run modes ---
    // Switches the movement: the old state's Exit, the new one's Enter. Asking for Arrive while
    // arriving, or ArriveTowardsBall while in it, only moves the target, runs front and runs no
    // Exit or Enter. UseQuickRun asks ArriveTowardsBall for the quick arrive.
    void SetCurrentRunMode(run_mode runMode, const engine::Vector3& para, bool UseQuickRun = false);
    run_mode GetCurrentRunMode() const { return m_dPlayerData.m_pRunPara.currentRunMode; }

    // --- Kick ---
    // Kicks the ball with that velocity, plays the touch sound and starts the kick lock.
    void HitBall(const engine::Vector3& velocity);
    // The dribble touch: along the heading at GetHitSpeed().
    void HitBall();
    // max(speed x k, slowestSpeed).
    float GetHitSpeed();
    bool IsReadyToKick() const;
    void resetKickRegulator();

    // --- Ball-reach tests on the ball's logic position; a high ball counts only when nearly still
    // (squared speed at most 0.1). The two dribble tests are false during the kick lock. ---
    bool CanStopBall() const;
    bool CanDribbleTurnKickBall() const;
    bool HasReachKickBall() const;
    bool CanDribbleKickBall() const;
    bool CanShootBall() const;
    bool CanPassBall() const;
    // Also false while the ball's object is inactive.
    bool CanStealball() const;

    // --- The held ball: while he holds it (a throw-in, a keeper's catch, a high or chest stop)
    // its copy on his body shows and the match ball's object is inactive. ---
    void HoldTheBall(SoccerBall& ball, bool hold);
    bool HoldsTheBall() const;

    // --- User control (only MyControlPlayer::SetControlPlayer calls these) ---
    // Run mode RockControl, then the role entity handles Msg_BeControlled from itself at once.
    void SetIsControlled();
    // Run mode Idle, then the role entity handles Msg_ReturnCommonState from itself at once.
    void SetUnControlled();

    PlayerData m_dPlayerData;
    AnimationController* animationCtrl = nullptr;
    // The role entity built by InitPlayer; owned by the body.
    MyPlayerBase* m_player = nullptr;
    // The match's record, through the role entity (the process-wide one for a body without one).
    MatchState& Match() const;
    // The match controller, through the role entity; null for a body without one or outside a match.
    SoccerPitch* Pitch() const;
    // Parts of the template: the ball held in the hands, face, hair, shirt, back number, ground
    // shadow, and a referee's flag and cards (none on a footballer).
    engine::Object* bodyBall = nullptr;
    engine::Object* face = nullptr;
    engine::Object* hair = nullptr;
    engine::Object* jacket = nullptr;
    engine::Object* number = nullptr;
    engine::Object* shadow = nullptr;
    engine::Object* refereeFlag = nullptr;
    engine::Object* refereeCardYellow = nullptr;
    engine::Object* refereeCardRed = nullptr;
    // Reference points of the skeleton, moved by the clips: the head points for headers, the
    // hand centres for the keeper's catches, the right foot's front for slides, the head and the
    // upper body for the head looks.
    engine::Object* headLeftPoint = nullptr;
    engine::Object* headRightPoint = nullptr;
    engine::Object* leftHandCenter = nullptr;
    engine::Object* rightHandCenter = nullptr;
    engine::Object* rightFootFrontPoint = nullptr;
    engine::Object* headTransform = nullptr;
    engine::Object* upBodyTransform = nullptr;
    // Dribble-touch speed factor, lowest touch speed (m/s) and the last touch speed.
    float k = 1.4f;
    float slowestSpeed = 3.0f;
    float HitSpeed = 1.0f;
    // Squared reach of a dribble touch at standstill and at 10 m/s.
    float mindis;
    float maxdis;

protected:
    // The entity goes with the body.
    void OnDestroyed() override;

private:
    void NewSprintBudget(const PlayerCapacity& capacity);
    void RotateDeltaTime(float dt);
    // The yaw that faces along the heading (its y ignored), from the facing now; keeps the facing
    // now as the turning record's heading.
    float TurnTowards(const engine::Vector3& heading);
    // A move request while the mode is already the one asked for: new target, front run.
    void RetargetArrive(run_mode runMode, const engine::Vector3& para);
    // The ball within `reachSqr` (flat), a ball above `heightLimit` only when nearly still.
    bool BallWithin(float heightLimit, float reachSqr) const;
    float DribbleReachSqr() const;

    std::unique_ptr<MyPlayerBase> entity_;
};
