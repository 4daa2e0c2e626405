#pragma once
// The AI entity of every footballer and referee, and the base of the role classes, the keeper and
// the referee, each of which adds its own state machine. Its body (Player) builds it and holds it;
// the entity's record holds the body back. All its changing state lives in the record, so that a
// replay snapshot can copy it and put it back.
//
// Besides construction (attributes and capacities from the player's records and his side's
// gains) it answers the geometric queries and carries the decision rules of the match: the zones
// of the pitch and the computer's ball-carrier decision, the set-piece stand points, and the
// numbers of the duel for the ball (marking, tackling, sliding, receiving). Every random draw of
// these rules goes through MyRange, in the order the rules are written.

#include <any>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"
#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/State.h"
#include "game/player/BallArea.h"
#include "game/player/MyPlayerBaseData.h"
#include "game/player/StandLeftOrRight.h"

class DribbleDecisionTeam;
class SoccerPitch;
struct MatchState;

class MyPlayerBase : public MyBaseGameEntity {
public:
    // Half length along the heading and half width across it of the slide's rectangle, the
    // squared contact radii of the ball carrier and the ball, and the angles below which a slide
    // into the carrier earns a red or a yellow card.
    static constexpr float width = 0.7f;
    static constexpr float height = 0.27f;
    static constexpr float DirbbleRadiusSqr = 0.0484f;
    static constexpr float BallRadiusSqr = 0.04f;
    static constexpr float RedCardDegree = 7.5f;
    static constexpr float YellowCardDegree = 37.5f;

    // _playerID is the id of the player's records. A referee is built with id 0, the blue team,
    // line 0, base x standMiddle, side Middle and line kind goalKeeper.
    MyPlayerBase(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role, int _standIndex,
                 int _whichZLineIndex, float _xBaseStandPos, StandLeftOrRight _standLeftOrRight,
                 PlayerCustom _playerCusom, PlayerFourPosition _PlayerFourPosition,
                 const std::string& CurrentStandPosName);

    // --- Operations the role classes, the keeper and the referee give their own bodies ---
    // The player's team (for a referee the blue team).
    TelegramTeam* GetParent() const override;
    // One logic step, called by the body.
    virtual void Update() {}
    // Where the role stands in open play: they write the stand point runDestination.
    virtual void SetDefendLeftStandPos() {}
    virtual void SetDefendRightStandPos() {}
    virtual void SetAttackLeftStandPos() {}
    virtual void SetAttackRightStandPos() {}
    // Gives the role its x base for the half and phase, and puts its line and offset back.
    virtual void ResetXBaseAndZBaseStandPos(bool /*isAttacting*/) {}
    // Hands a snapshot the role's own machine and, when it exists, its current state.
    virtual void SaveCurrentStateAndMachine(std::any& /*m_pStateMachine*/, std::any& /*m_dCurrentState*/) {}
    // Takes the machine saved in the record back and sets its saved current state, without Exit
    // or Enter; with no saved machine the role keeps none.
    virtual void ReadCurrentStateAndMachine() {}
    // The type of the current state of the role's own machine, for views from outside (the
    // headless runner's stall watch); none without a machine or a current state.
    virtual const std::type_info* CurrentStateType() const { return nullptr; }

    // Plays as the player of that record id: his attributes are his record's plus the gains, his
    // identity is his id, name and number (the slot's position code stays), and his capacities
    // follow from his attributes.
    void TakePlayerRecord(int playerID, const PlayerProperties& base, const PlayerAddProperties& add);

    // --- Accessors ---
    SoccerTeam* Team() const { return m_dMyPlayerBaseData.m_pTeam; }
    Player* Body() const { return m_dMyPlayerBaseData.m_pPlayer; }
    // The body's position (read at every turn of the match's searches: its transform is kept at hand).
    engine::Vector3 Pos() const { return bodyTransform_ != nullptr ? bodyTransform_->Position() : engine::Vector3::zero(); }
    // The body's unit facing on the pitch plane.
    engine::Vector3 Heading() const;
    PlayerRole Role() const { return m_dMyPlayerBaseData.m_PlayerRole; }
    // The match controller, through the team; null without one.
    SoccerPitch* Pitch() const;
    // The match's record, through the team: the pitch's, or the process-wide one for a footballer
    // built without a side or a pitch.
    MatchState& Match() const;
    PlayerFourPosition FourPosition() const {
        return m_dMyPlayerBaseData.m_pStandPositionParameter.m_PlayerFourPosition;
    }
    const PlayerCapacity& Capacity() const { return m_dMyPlayerBaseData.m_pPlayerCapacity; }

    // --- Restart marks ---
    void SetIsServer(bool isServer) { m_dMyPlayerBaseData.isServer = isServer; }
    bool GetIsServer() const { return m_dMyPlayerBaseData.isServer; }
    void SetIsServeReceiver(bool isReceiver) { m_dMyPlayerBaseData.isServeReceiver = isReceiver; }
    bool GetIsServeReceiver() const { return m_dMyPlayerBaseData.isServeReceiver; }

    // --- Hosting of the behaviour states in the sub state machine ---
    // Makes the sub machine on first use, makes the state its current one without exiting the old
    // one, and enters it.
    void HostSharedState(State<MyPlayerBase>* sharedState);
    // The sub machine's step: its current state's Execute.
    void UpdateSharedState();
    // The Exit of the sub machine's current state, which stays current.
    void ExitSharedState();

    // --- Zones ---
    // The point lies in front of the body: positive dot product of the flat vector to it with the
    // heading.
    bool PositionInFrontOfPlayer(const engine::Vector3& position) const;
    // An opponent in front of the player within 3 m; the overload tells where he stands.
    bool isThreatened() const;
    bool isThreatened(engine::Vector3& threatenPos) const;
    // The ball is in the third of the pitch at the player's own goal.
    bool BallInDangerousRegion() const;
    // The ball, or the point, lies in the side's own penalty area, or its own goal area.
    bool BallInBigExclusionArea() const;
    bool BallInBigExclusionArea(const engine::Vector3& postion) const;
    bool BallInSmallExclusionArea() const;
    bool BallInSmallExclusionArea(const engine::Vector3& position) const;
    // Along the pitch within a quarter of the playing area's length of the opponents' goal centre.
    bool InHotRegion() const;
    // Level with the opponents' penalty area, beyond its front line, but wide of it.
    bool InBigExclusionEdgeArea() const;
    bool InShootPosition() const;
    // The zone near goal where the computer's carrier shoots at once.
    bool InMustShootArea() const;
    // Where a shot may be tried; its depth depends on the difficulty.
    bool InShootArea() const;
    bool InShootArea(int difficulty) const;
    bool InOppRegion() const;
    bool isAheadOfAttacker() const;
    // The nearest member of his side without his role; null when there is none.
    MyPlayerBase* GetClosestPlayer() const;
    // The band of the pitch the point lies in, seen from the player's side.
    BallArea GetBallCurrentPosition(const engine::Vector3& ballPos) const;

    // --- The computer's ball carrier ---
    // His next action from the band the ball is in, the opponents near him and the difficulty;
    // chosen receivers are kept in the record's dribble record. A pass is answered only with a
    // current team-mate to receive it.
    DribbleStates GetPlayerDribbleState();
    // The same with the team's answers and the difficulty given.
    DribbleStates GetPlayerDribbleState(DribbleDecisionTeam& team, int difficulty);
    // Another footballer who plays in the player's side now.
    bool IsCurrentTeamMate(const MyPlayerBase* player) const;

    // --- Set-piece stand points ---
    engine::Vector3 GetMiddleServeStandPosition() const;
    engine::Vector3 GetGamePenaltiesStandPosition() const;
    engine::Vector3 GetGamePenaltiesShoutOutStandPosition() const;
    engine::Vector3 GetEdgeServeStandPosition() const;
    engine::Vector3 GetGoalServeStandPosition() const;
    engine::Vector3 GetIndirectStandPosition() const;
    // The computer's free kick: where the taker and his receiver stand.
    void GetIndirectServeBestReceivePosition(const engine::Vector3& ballPos, engine::Vector3& serverPos,
                                             engine::Vector3& receiverPos) const;

    // --- Defending, stealing, sliding and receiving ---
    DefendedPlayerStandArea GetDefendedPlayerStandArea(const engine::Vector3& standPosition) const;
    // The marking point between an attacker and the defender's goal.
    engine::Vector3 GetNormalDefendPlayerStandPosition(DefendedPlayerStandArea attackerArea, int GameDifficulty,
                                                       const engine::Vector3& DefendPlayPosition);
    // The marking timings for the area at the record's difficulty; unchanged for an area or a
    // difficulty outside the table.
    void GetDefendPlayerParameter(DefendedPlayerStandArea defendedPlayerArea, float& WaitBallTime, float& UpdateTime,
                                  float& StealProbability) const;
    // How long a tackling attempt may last; unchanged for an area outside the table.
    void GetStealTime(DefendedPlayerStandArea defendedPlayerArea, float& StealTime) const;
    // The point at that distance from the attacker toward the defender's goal.
    engine::Vector3 GetStealBallStandPosition(float distance, const engine::Vector3& DefendPlayPosition);
    // What this player's slide touches first this step.
    SlidingBallStates GetCurrentSlidingBallStates(const engine::Vector3& dribblePos,
                                                  const engine::Vector3& ballposition) const;
    bool GetPlayerSlidingBallFlouled(const MyPlayerBase* BeStealedPlayer) const;
    // The user's footballer running without the ball wins it at the point.
    bool CanStealBall(const engine::Vector3& position) const;
    bool CanReceiverStopBall(const MyPlayerBase* player, const SoccerBall* tempBall) const;
    // Where and when a receiver at playerPos meets the ball.
    void GetReceiveBallPosition(const SoccerBall* tempBall, const engine::Vector3& playerPos,
                                engine::Vector3& runToDestination, float& time) const;
    bool ShouldChaseBall(const SoccerBall* tempBall, const engine::Vector3& playerPos) const;

    MyPlayerBaseData m_dMyPlayerBaseData;

    // The marking distance, the goal reference point and the point of the last marking or
    // tackling computation.
    float distance = 0.0f;
    engine::Vector3 triplePoint;
    engine::Vector3 destination;

private:
    const engine::Transform* bodyTransform_ = nullptr;  // the body's, while it has one
    // The z of the opponents' goal line and the depth of a point from it; false for a side of
    // neither region.
    bool OpponentsGoalLineZ(float& goalLineZ) const;
    // The x base and the z of the player's own formation line.
    engine::Vector3 BasePoint() const;
    // The penalty stand point, keeping `offside` metres off the penalty-area line.
    engine::Vector3 PenaltyStandPosition(float offside) const;
    // The own goal's defending reference point (the origin for a side of neither region).
    engine::Vector3 OwnGoalDefendRef() const;
    bool StealFromControllingOpponent(const engine::Vector3& position, const MyPlayerBase& controller) const;

    // The band rules of the ball carrier's decision.
    DribbleStates WeRestrictedAreaGetDribbleStates(DribbleDecisionTeam& team);
    DribbleStates WeBackcourtAreaGetDribbleStates(DribbleDecisionTeam& team, float distanceSqr, float probability);
    DribbleStates MidfielderAreaGetDribbleStates(DribbleDecisionTeam& team, float distanceSqr, float probability);
    DribbleStates FrontcourtAreaGetDribbleStates(DribbleDecisionTeam& team, int difficulty);
    DribbleStates OppsRestrictedAreaGetDribbleStates(DribbleDecisionTeam& team, int difficulty, float distanceSqr,
                                                     float probability);
    // The receiver the team chooses from the band, kept in the record; Pass when there is one.
    bool ChooseReceiver(DribbleDecisionTeam& team, BallArea band);
    // A threatened carrier passes when the band has a receiver for him, else dribbles quickly; a
    // pressed one may pass. Nothing when neither.
    std::optional<DribbleStates> ThreatenedOrPressed(DribbleDecisionTeam& team, BallArea band, float distanceSqr,
                                                     float probability);
    // An opponent within the pressing distance, a draw below the probability and a receiver.
    bool PressedIntoPass(DribbleDecisionTeam& team, BallArea band, float distanceSqr, float probability);
    // The node lies not behind the carrier in the attack direction.
    bool NodeIsAhead(const engine::Vector3& node) const;
};
