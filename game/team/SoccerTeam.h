#pragma once
// A side of the match: the component on the object made from "Prefab/SoccerTeam". It builds its
// team entity and its eleven dressed footballers from the stored line-up of the game mode, runs
// its team state machine and its footballers once per logic step, names the footballers of its
// roles (controlling, supporting, receiving, serving, closest to the ball, stealing), answers the
// proximity and tackle tests, takes sent-off players out, freezes the poses at an offside and
// applies the line-up changes made in a pause. It decides its shots and passes, names the
// supporting attacker, keeps its five lines around the ball carrier (or goal-side of the
// opponents' lines), moves the team-mates who crowd the carrier, and plans the carrier's path.
// While it defends it presses the ball with one member and pairs markers with the opponents in its
// own third; it tests passes for offside. The broadcast groups walk its member list.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/match/framework/MessageType.h"
#include "game/match/framework/TelegramTeam.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/ParamLoader.h"
#include "game/team/SoccerTeamData.h"

class Player;
class SoccerPitch;

class SoccerTeam : public engine::Component, public TelegramTeam {
    // The normal, forward and back line gaps of the AI table, from which the line minimum
    // distances follow.
    static constexpr float kN = ParamLoader::AttackNormalDistance;
    static constexpr float kF = ParamLoader::AttackForwardDisance;
    static constexpr float kB = ParamLoader::AttackBackDisatance;

public:
    static constexpr const char* TemplatePath = "Prefab/SoccerTeam";

    // Offsets across the goal mouth from its centre (m), for the shot aim.
    static constexpr float GoalMinEdge = 2.1f;
    static constexpr float GoalMiddleEdge = 3.8f;
    static constexpr float GoalMaxEdge = 5.0f;
    // The supporting attacker's best and longest distances ahead and aside (m), the weights of the
    // two, and the weight of each line kind.
    static constexpr float ZBestReceiveDis = 12.0f;
    static constexpr float XBestReceiveDis = 8.0f;
    static constexpr float ZLongestReceiveDis = 25.0f;
    static constexpr float XLongestReceiveDis = 20.0f;
    static constexpr float Xweight = 0.3f;
    static constexpr float Zweight = 0.7f;
    static constexpr float forwardScoreWeight = 10.0f;
    static constexpr float halfbackScoreWeight = 5.0f;
    static constexpr float rearguardScoreWeight = 1.0f;
    static constexpr float goalKeeperWeight = 0.0f;
    // The offside margin (m).
    static constexpr float offsize = 0.4f;
    // The least gaps between lines k and k + 1 of the attacking arrangements, by the carrier's line
    // kind and the way the lines are compressed.
    static constexpr float RearguardAttackBackMinDisatance1_2 = kB + 1 * (kN - kB) / 5;
    static constexpr float RearguardAttackBackMinDisatance2_3 = kB + 2 * (kN - kB) / 5;
    static constexpr float RearguardAttackBackMinDisatance3_4 = kB + 3 * (kN - kB) / 5;
    static constexpr float RearguardAttackBackMinDisatance4_5 = kB + 4 * (kN - kB) / 5;
    static constexpr float RearguardAttackFrontMinDisatance1_2 = kB + 1 * (kN - kF) / 5;
    static constexpr float RearguardAttackFrontMinDisatance2_3 = kB + 2 * (kN - kF) / 5;
    static constexpr float RearguardAttackFrontMinDisatance3_4 = kB + 3 * (kN - kF) / 5;
    static constexpr float RearguardAttackFrontMinDisatance4_5 = kB + 4 * (kN - kF) / 5;
    static constexpr float ForwardAttackBackMinDisatance1_2 = kB + 0 * (kN - kB) / 4;
    static constexpr float ForwardAttackBackMinDisatance2_3 = kB + 1 * (kN - kB) / 4;
    static constexpr float ForwardAttackBackMinDisatance3_4 = kB + 2 * (kN - kB) / 4;
    static constexpr float ForwardAttackBackMinDisatance4_5 = kB + 3 * (kN - kB) / 4;
    static constexpr float ForwardAttackFrontMinDisatance1_2 = kB + 0 * (kN - kF) / 4;
    static constexpr float ForwardAttackFrontMinDisatance2_3 = kB + 1 * (kN - kF) / 4;
    static constexpr float ForwardAttackFrontMinDisatance3_4 = kB + 2 * (kN - kF) / 4;
    static constexpr float ForwardAttackFrontMinDisatance4_5 = kB + 3 * (kN - kF) / 4;
    static constexpr float HalfbackAttackBackMinDisatance1_2 = kB + 0 * (kN - kB) / 4;
    static constexpr float HalfbackAttackBackMinDisatance2_3 = kB + 1 * (kN - kB) / 4;
    static constexpr float HalfbackAttackBackMinDisatance3_4 = kB + 2 * (kN - kB) / 4;
    static constexpr float HalfbackAttackBackMinDisatance4_5 = kB + 3 * (kN - kB) / 4;
    static constexpr float HalfbackAttackFrontMinDisatance1_2 = kB + 0 * (kN - kF) / 4;
    static constexpr float HalfbackAttackFrontMinDisatance2_3 = kB + 1 * (kN - kF) / 4;
    static constexpr float HalfbackAttackFrontMinDisatance3_4 = kB + 2 * (kN - kF) / 4;
    static constexpr float HalfbackAttackFrontMinDisatance4_5 = kB + 3 * (kN - kF) / 4;

    SoccerTeam();
    ~SoccerTeam() override;

    // --- Set-up and step ---
    // Builds the side when the match is built: its record from the arguments, the object's name
    // ("RedTeam" or "BlueTeam") under the pitch, its entity, its half's goals, areas, support
    // spots and path search, and its eleven footballers from the stored line-up of the game mode
    // (the record given when none is stored). Whether the computer drives it is fixed here.
    void InitCallBySoccerPitchAwake(SoccerPitch* pitch, team_color color, team_region region,
                                    const CountryTeamProperties& teamProperties);
    void SetOpponents(SoccerTeam* opps) { m_dSoccerTeamData.m_pOpponents = opps; }
    // One logic step: the team state machine, then every member's body in list order.
    void MyUpdate();
    // Red always; blue too when the match is built with the computer driving both sides.
    bool IsComputerDriven() const { return computerDriven_; }

    // --- The difficulty the match plays at: 0 easy, 1 normal, 2 hard ---
    int GetGameDifficulty() const { return Match().team.GameDifficulty; }
    // Reads it from the settings into `match`; the match does when it is built and whenever it
    // resumes.
    static void ReadGameDifficulty(MatchState& match);

    // --- Roster ---
    // Sends a footballer off: he is hidden, leaves the member and line lists and every marking pair
    // of both sides (his marker goes back to his stand point), the user lets go of him, he loses
    // every role of the side and his restart marks, and no team-mate keeps him as chosen receiver.
    // A keeper, or none, stays.
    void FoulDeletePlayer(MyPlayerBase* deletePlayer);
    // Keeps each member's pose (place, turn, clip and its time) for an offside restart, and puts
    // them back frozen in those poses after telling the side's players of the offside.
    void SavePlayerInformation();
    void ResetPlayerInformation();
    // Applies the line-up changes of the mode's stored record: each changed starting slot takes its
    // new player (a slot whose old player was sent off, or whose new player has no record, is
    // skipped with a warning); then every member carries the match statistics of his own player
    // (none for a new one) and the stored record becomes the side's. Nothing without a stored
    // record of the mode.
    void ExchangeTeamMate();
    // Member playerIndex1 becomes player playerID2: attributes from his record and the mode's
    // training gains (no side bonus), his id and name, his capacities and his body's speeds and
    // sprint budget; the slot's position code stays. playerID1 is not used. With no record for
    // playerID2, or no such member, nothing changes (a warning says which).
    void ExchangePlayerInfo(int playerIndex1, int playerID1, int playerID2);

    // --- Accessors ---
    std::vector<MyPlayerBase*>& GetMembers() { return m_dSoccerTeamData.m_pPlayers; }
    const std::vector<MyPlayerBase*>& GetMembers() const { return m_dSoccerTeamData.m_pPlayers; }
    SoccerTeam* GetOpponents() const { return m_dSoccerTeamData.m_pOpponents; }
    team_color Color() const { return m_dSoccerTeamData.m_Color; }
    const Goal* HomeGoal() const { return m_dSoccerTeamData.m_pHomeGoal; }
    const Goal* OpponentsGoal() const { return m_dSoccerTeamData.m_pOpponentsGoal; }
    SoccerPitch* Pitch() const { return m_dSoccerTeamData.m_pPitch; }
    // The match's record: the pitch's, or the process-wide one for a side built without a pitch.
    MatchState& Match() const;
    SoccerTeamEntity* TeamEntity() const { return m_dSoccerTeamData.m_pTeamEntity; }
    // "Red" or "Blue".
    std::string Name() const { return Color() == team_color::red ? "Red" : "Blue"; }
    // The member whose entity id that is, or none.
    MyPlayerBase* GetPlayerFromID(int id) const;

    // --- Roles ---
    MyPlayerBase* GetControllingPlayer() const { return m_dSoccerTeamData.m_pControllingPlayer; }
    bool InControl() const { return GetControllingPlayer() != nullptr; }
    // A new controller of a computer-driven side first plans his path and restarts the path timer;
    // any controller re-arms the pitch's line timers by his line kind. None clears.
    void SetControllingPlayer(MyPlayerBase* plyr);
    // Clears the controller, nothing else.
    void LostControl() { m_dSoccerTeamData.m_pControllingPlayer = nullptr; }
    MyPlayerBase* GetReceiver() const { return m_dSoccerTeamData.m_pReceivingPlayer; }
    MyPlayerBase* GetServeReceiver() const { return GetReceiver(); }
    void SetReceiver(MyPlayerBase* plyr) { m_dSoccerTeamData.m_pReceivingPlayer = plyr; }
    MyPlayerBase* GetPlayerCloestToBall() const { return m_dSoccerTeamData.m_pPlayerClosestToBall; }
    float ClosestDistToBallSq() const { return m_dSoccerTeamData.m_dDistSqToBallOfClosestPlayer; }
    MyPlayerBase* GetSupportingPlayer() const { return m_dSoccerTeamData.m_pSupportingPlayer; }

    // --- Restarts ---
    bool GetIsServeTeam() const { return m_dSoccerTeamData.isServeTeam; }
    // Serving makes the second-last member the receiver and the last the controller (the two
    // kick-off slots); not serving clears both. No telegram, no line timers.
    void SetIsServeTeam(bool serve);
    // Marks the member at that list index as the taker; none for a negative index.
    void SetServer(int index);
    // Marks that member as the taker (none for a footballer not in the side, with a warning).
    void SetServer(MyPlayerBase* Server);
    MyPlayerBase* GetServer() const { return m_dSoccerTeamData.teamServer; }
    // Marks the member at that list index as the only receiver; none for a negative index.
    void SetServeReceiver(int index);
    // Marks the member at that list index as a receiver too, keeping the earlier marks.
    void SetRerveReceiverNotClear(int index);

    // --- Keeper possession and winning the ball ---
    // The side's keeper holds the ball: its stealer returns to his common state, and so does the
    // opponents' controller when the opponents are driven by the computer; on the user's side the
    // user's footballer goes back to running without the ball. No pass is pending any more.
    void SetGoalKeeperControlBall();
    void SetGoalKeeperUnControlBall() { m_dSoccerTeamData.m_pGoalKeeperGetTheBall = false; }
    // The side won the ball: its member nearest the ball takes possession and a supporter is named.
    // The argument is not used. Possession passing to this side is reported, and no pass is pending
    // any more.
    void StealSuccessful(MyPlayerBase* slidingPlayer);
    // The ball changed hands or play restarts: the pitch's offside flag, the pass awaited by either
    // side and either side's shot on target still in play go, and every footballer's chosen
    // receiver is forgotten.
    void ForgetThePendingPassAndShot();
    // Whether a standing tackle wins the ball: only a tackle within reach of a ball that is low or
    // still draws, and a carrier 2 m or more from the ball, or slower than 1 m/s, loses it at once.
    bool CanStealBallSuccess(const MyPlayerBase* stealPlayer, const MyPlayerBase* controlPlayer) const;
    // Whether the computer's defender slides now: his wish is drawn first, then the ball must be
    // low and 0.7 to 2 m away. beStealedPlayer is not used.
    bool HasNecessaryToSliddingBall(const MyPlayerBase* stealPlayer, const MyPlayerBase* beStealedPlayer) const;

    // --- Queries (none changes a role; the first of equal candidates wins) ---
    // The outfield member nearest the ball; with none the last one found stays.
    void CalculateClosestPlayerToBall();
    // The outfield member the user's control switches to from currentPlayer: goal-side of the ball
    // and near it is preferred; none without another outfield member.
    MyPlayerBase* GetNextControlPlayer(const MyPlayerBase* currentPlayer) const;
    // The outfield member nearest `player`, within 1000 m; none without another.
    MyPlayerBase* GetMyTeamClosestPlayer(const MyPlayerBase* player) const;
    // The nearest other footballer to `player`: first the members of another role (the keeper
    // included), then every opponent; none when there is no other.
    MyPlayerBase* GetPitchClosestPlayer(const MyPlayerBase* player) const;
    // The outfield member whose z is nearest the z of the side's own goal; none without one.
    MyPlayerBase* GetCloestPlayerToHomeGoalExciptGK() const;
    // Whether some opponent's squared distance to the position is below `dis` (a squared distance).
    bool IfOppsCloestToPlayerIsLess(const engine::Vector3& position, float dis) const;
    // The footballer the user controls, of either side; none while he controls nobody.
    MyPlayerBase* UsersFootballer() const;

    // Sends the telegram to the footballer at once; nothing for none.
    static void SendToPlayer(const MyPlayerBase* player, MessageType msg, int sender = 0);

    // --- Shots ---
    // Draws up to ten aims by the player's shooting skill; true at the first whose line from the
    // ball is clear of every opponent. The last aim drawn stays in the match's ShootTarget either way.
    bool CanShoot(const MyPlayerBase* player) const;
    // Draws a new ShootTarget: a skilled shooter aims 2.1 to 3.8 m off centre, mostly away from the
    // keeper; a weaker one at the middle of the mouth or wide of a post (3.8 to 5 m). Its height
    // reaches above the bar.
    void GetShootTargetDependCapacity(float shootCapacity) const;
    // Whether no opponent between the two points along z stands within `radius` of the line through
    // them (flat). A target within about 0.32 m of the start is always safe.
    bool isShootSafeFromAllOpponents(const engine::Vector3& from, const engine::Vector3& target, float radius) const;
    // The same test over opponents' positions gathered once (OpponentPositions), for callers that
    // test many lines against one scene.
    static bool isShootSafeFromAllOpponents(std::span<const engine::Vector3> opponents, const engine::Vector3& from,
                                            const engine::Vector3& target, float radius);
    // The opponents' positions, in list order, kept in `into`.
    std::span<const engine::Vector3> OpponentPositions(std::array<engine::Vector3, SoccerTeamData::PoseCount>& into) const;
    // Whether desAngle lies on the arc from fromAngle up to toAngle (through 360 when toAngle is the
    // smaller).
    static bool isBetweenAngle(float desAngle, float fromAngle, float toAngle);
    // The user's shot direction from his stick angle (degrees from +z toward +x, 0 to 360), turned
    // by the sector rule of the passer's half: desAngle may be replaced, and the direction of the
    // angle is written to rockDir and returned.
    engine::Vector3 GetShootDir(const MyPlayerBase* passer, engine::Vector3& rockDir, float& desAngle) const;
    void GetLeftRegionBackcourtAngle(const engine::Vector3& ShootPosition, float& destAngle) const;
    void GetLeftRegionFrontcourtAngle(const engine::Vector3& ShootPosition, float& destAngle) const;
    void GetRightRegionBackcourtAngle(const engine::Vector3& ShootPosition, float& destAngle) const;
    void GetRightRegionFrontcourtAngle(const engine::Vector3& ShootPosition, float& destAngle) const;
    // The user's shot: toward where the direction leaves the pitch (the opponents' goal centre when
    // the ball is off the pitch), at a height drawn within the goal mouth.
    engine::Vector3 MyTeamGetShootSpeed(const MyPlayerBase* passer, const engine::Vector3& rockDir) const;
    // The velocity of a shot at the shooter's fastest, lifted to reach the destination's height.
    static engine::Vector3 GetShootSpeed(const engine::Vector3& ballPos, const engine::Vector3& destination,
                                         const MyPlayerBase* shooter);
    // Kicks the ball and tells every player of the shot, from entity id. magenvlisi is not used.
    void ShootBall(const engine::Vector3& speed, float magenvlisi, int id) const;

    // --- Passes and support ---
    // The user's pass along the heading: the team-mate in front within 30 degrees (90 level with the
    // opponents' penalty area, wide of it) whose distance best matches the bar's share of the
    // strongest pass's roll; none without one.
    MyPlayerBase* GetReceiverWhenControlling(float touchProgress, const MyPlayerBase* passer,
                                             const engine::Vector3& heading) const;
    // After a pass into space: the outfield team-mate along the ball's motion and near where it
    // stops; none when nobody scores.
    MyPlayerBase* GetReceiverWhenWithoutReceiver(const MyPlayerBase* passPlayer) const;
    // The computer carrier's receiver from each band of the pitch, by zone, direction and distance;
    // never the passer or the keeper, none only when there is no such team-mate.
    MyPlayerBase* WeRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* BackcourtAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* MidfielderAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* FrontcourtAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* OppsRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const;
    // The fallback receiver: the team-mate (the keeper too) nearest straight ahead at 15 m.
    MyPlayerBase* GetPassPlayer(const MyPlayerBase* passer) const;
    // The pass is played: the receiver takes control, the passer attacks and the receiver runs to
    // meet the ball.
    void HasPass(const MyPlayerBase* passer, MyPlayerBase* receiver);
    // The velocity of a pass to the receiver's feet, scattered by the passer's accuracy (never for a
    // keeper receiver).
    static engine::Vector3 GetSpeedPassToReceiver(const MyPlayerBase* passer, const MyPlayerBase* receiver);
    static engine::Vector3 GetSpeedPassToReceiver(const Player* fromPlayer, const Player* toPlayer);
    // The velocity of a pass into space along hitDir, its speed from the bar's fill (0.3 to 0.8 of
    // the strongest pass, at least 5 m/s).
    static engine::Vector3 GetSpeedPassToNobody(const MyPlayerBase* passer, float progress,
                                                const engine::Vector3& hitDir);
    // The member to support the controller: forwards before midfielders before defenders, then the
    // one nearest a point 12 m ahead and 8 m aside of him; none without a controller.
    MyPlayerBase* GetBestSupportingAttacker() const;
    // Names the supporter: the old one goes back to his common state (on a side the user plays, an
    // old supporter who is the controller is handed back to the user), the new one is told to
    // support. None clears, still telling the old one.
    void SetSupportingPlayer(MyPlayerBase* plyr);
    // Plans the controller's path from the position to the opponents' goal around the crowding;
    // without a way he heads for the goal's target cell.
    void FindBestWayToAttack(const engine::Vector3& position);
    // The current node of the side's planned dribble path; false while it has none.
    bool GetDribblePathNode(engine::Vector3& node) const;

    // --- Lines and running positions ---
    // The five attack lines around the controlling player, by his line kind: anchored on line 5
    // (forward), 3 (halfback) or 1 (rearguard), compressed toward a penalty-area front or the
    // fifth-line limit when he is deep in a band. With useRegulator each line moves only once its
    // line timer has run out, and a forward or halfback carrier moves nothing before he passes his
    // formation line (a carrier behind line 1 takes the rearguard's arrangement).
    void ForwardDribbleAttackLines(bool useRegulator);
    void HalfbackDribbleAttackLines(bool useRegulator);
    void RearguardDribbleAttackLines(bool useRegulator);
    // The defending lines mirror the opponents', 8, 6 or 4 m goal-side by how the attack last spaced
    // its lines.
    void CalculateTeamDefendLines();
    // Team-mates who crowd the controller move up a line, run off, swap places with him or step a
    // line forward or back, by the table of his line kind; with nobody crowding, those of the lines
    // level with him run off. A keeper carrier moves nobody.
    void JudgeOtherPlayersRunningPosition();
    void ForwardDribbleJudgeOtherPlayersRunningPosition();
    void HalfbackDribbleJudgeOtherPlayersRunningPosition();
    void RearguardDribbleJudgeOtherPlayersRunningPosition();
    // Moved team-mates 10 m or more from the controller go back to their own line; spread lines
    // close again (a rearguard carrier far from line 1 spreads it).
    void JudgeThePlayerShouldRunBack();
    // Spreads the line's members across the pitch, the carrier keeping his place; nothing outside
    // lines 1 to 5.
    void ChangeLineNumber(int line);
    // Gives the line's members their formation x base back.
    void ReturnLineNumber(int line);
    // Whether the z lies in the side's own third.
    bool InDefendArea(float zPos) const;

    // --- Pressing, marking and offside ---
    // One pass of the defending side's assignment: a marked opponent who carries the ball is let
    // go; the member nearest the ball becomes the presser (kept while goal-side within 15 m; on a
    // side the user plays, the user's footballer is); pairs whose opponent left the own third are
    // dissolved; each other opponent in the own third gets the free member of the best affinity;
    // markers left without a pair go back to their stand points, and the computer's presser who
    // dropped out of winning the ball is sent again. The user's footballer is never marked nor a
    // marker.
    void SetDefendingPlayer();
    // Whether a pass with that velocity to the receiver is offside: it travels toward the
    // opponents' goal, the receiver stands over 0.4 m into their half and over 0.4 m beyond their
    // second-last footballer, whose line is kept in ZOffsidePos (written once the first two tests
    // pass). An offside names the opponents to serve at the receiver's position. passer is not used.
    bool HasOffSide(const MyPlayerBase* passer, const MyPlayerBase* receiver, const engine::Vector3& ballSpeed) const;

    // --- Set-piece serve speeds ---
    // A served ball from startPos to endPos at the passer's pass speed for the distance, lifted to
    // meet endPos's height on arrival (no more than the kick table allows, no steeper down than
    // -10 m/s).
    engine::Vector3 GetSpeedToDesEdgeServe(const MyPlayerBase* passer, const engine::Vector3& startPos,
                                           const engine::Vector3& endPos) const;
    // The throw-in receiver by the taker's heading: the outfield team-mate with the best sum of an
    // angle term (0.2 to 0.4 within 40 degrees, falling beyond) and a distance term (none beyond
    // 33 m); none when nobody scores above 0.
    MyPlayerBase* GetReceiverWhenEdgeServe(const engine::Vector3& heading, const MyPlayerBase* passer) const;
    // The user's throw-in: straight at a receiver within 30 degrees of the heading, else at his
    // foot point on the heading line through the ball; never aimed nearer than 2 m to a line.
    engine::Vector3 GetSpeedWhenEdgeServe(const MyPlayerBase* passer, const MyPlayerBase* receiver,
                                          const engine::Vector3& ballPos) const;
    // The goal-kick receiver among list indexes 1 to backnum (no further than the list): the one
    // nearest the heading's direction; member 0 when backnum is below 1.
    MyPlayerBase* GetGoalServeReceiver(const engine::Vector3& heading, const MyPlayerBase* passer, int backnum) const;
    // Hands the goal-kick receiver role from one footballer to another by telegram.
    static void GameGoalChangeReceiver(const MyPlayerBase* before, const MyPlayerBase* after);
    // The computer's corner receiver: the outfield member, taker left out, best placed in front of
    // the opponents' goal and near it.
    MyPlayerBase* GetReceiverWhenCornerServe() const;
    // The user's corner receiver by his heading and the way to goal; the taker and the controller
    // are left out.
    MyPlayerBase* GetReceiverWhenControlledCornerServe(const MyPlayerBase* passer,
                                                       const engine::Vector3& heading) const;
    // A corner at the passer's pass speed that meets the destination's height when it gets there;
    // a ball that stops short, or a destination at the ball, gets the kick table's lift.
    static engine::Vector3 GetSpeedToReceiverWhenCornerServe(const engine::Vector3& ballPos,
                                                             const engine::Vector3& destination,
                                                             const MyPlayerBase* passer);

    int MemberCount() const override { return static_cast<int>(m_dSoccerTeamData.m_pPlayers.size()); }
    MyBaseGameEntity* Member(int index) const override;
    const MyBaseGameEntity* GoalKeeperEntity() const override;

    SoccerTeamData m_dSoccerTeamData;

protected:
    // Lets go of the footballers and the entity, so that nothing reaches them once the side is gone.
    void OnDestroyed() override;

private:
    // The goals, areas, support spots and path search of the half the side defends.
    void SetRegionPara(team_region region);
    // Builds the eleven footballers of the mode's stored line-up (or of the record given).
    void CreatePlayers(const CountryTeamProperties& teamProperties);
    // Makes a footballer's object from the template and dresses it for the slot: face, hair, kit
    // and back number of the team's number table, and the quality tier's switches.
    Player* LoadPlayerAndSetMaterials(int teamID, int index, const char* objectPlayer,
                                      const std::string& objectClothes) const;
    // +1 for a side attacking toward +z (region left), -1 for the other.
    float AttackSign() const;
    // The marker takes the opponent: the pair joins the lists and he is sent to mark.
    void Mark(MyPlayerBase* marker, MyPlayerBase* opponent);
    // The marker (not the user's footballer) goes back to his stand point.
    void ReleaseMarker(MyPlayerBase* marker) const;
    // Takes out every pair (opponent, marker) the test picks, releasing its marker when asked.
    void DissolvePairs(const std::function<bool(const MyPlayerBase*, const MyPlayerBase*)>& dissolves, bool release);
    // The presser keeps his task: goal-side of the carrier (or of the ball without one) within 15 m.
    bool PresserHoldsOn() const;

    std::unique_ptr<SoccerTeamEntity> teamEntity_;
    bool computerDriven_ = true;
};
