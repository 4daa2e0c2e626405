#pragma once
// A side of the match: the component on the object made from "Prefab/SoccerTeam". It builds its
// team entity and its eleven footballers from its record and formation, keeps who controls,
// receives, serves and is closest to the ball, and runs its team state machine and its footballers
// once per logic step. The broadcast groups walk its member list.
//
// For now the side plays no football: its lines, marking and path search are not here yet, and its
// pass and shot queries are plain stand-ins.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/match/framework/TelegramTeam.h"
#include "game/team/SoccerTeamData.h"

class Player;
class SoccerPitch;

class SoccerTeam : public engine::Component, public TelegramTeam {
public:
    static constexpr const char* TemplatePath = "Prefab/SoccerTeam";

    SoccerTeam();
    ~SoccerTeam() override;

    // Sets the side up when the match is built: the record, its colour and half, the object's
    // name ("RedTeam" or "BlueTeam") under the pitch, its entity, its half's goals and areas, and
    // its eleven footballers.
    void InitCallBySoccerPitchAwake(SoccerPitch* pitch, team_color color, team_region region,
                                    const CountryTeamProperties& teamProperties);
    void SetOpponents(SoccerTeam* opps) { m_dSoccerTeamData.m_pOpponents = opps; }
    // One logic step: the team state machine, then every member in list order.
    void MyUpdate();

    std::vector<MyPlayerBase*>& GetMembers() { return m_dSoccerTeamData.m_pPlayers; }
    SoccerTeam* GetOpponents() const { return m_dSoccerTeamData.m_pOpponents; }
    team_color Color() const { return m_dSoccerTeamData.m_Color; }
    const Goal* HomeGoal() const { return m_dSoccerTeamData.m_pHomeGoal; }
    const Goal* OpponentsGoal() const { return m_dSoccerTeamData.m_pOpponentsGoal; }
    SoccerPitch* Pitch() const { return pitch_; }
    SoccerTeamEntity* TeamEntity() const { return m_dSoccerTeamData.m_pTeamEntity; }

    MyPlayerBase* GetControllingPlayer() const { return m_dSoccerTeamData.m_pControllingPlayer; }
    bool InControl() const { return GetControllingPlayer() != nullptr; }
    // A new controller re-arms the pitch's line timers by his line kind.
    void SetControllingPlayer(MyPlayerBase* player);
    bool GetIsServeTeam() const { return m_dSoccerTeamData.isServeTeam; }
    // Serving makes the second-last member the receiver and the last the controller; not serving
    // clears both.
    void SetIsServeTeam(bool serve);
    // Marks the member at that list index as the taker (none for a negative index).
    void SetServer(int index);
    // Marks that member as the taker (none for a footballer not in the list, with a warning).
    void SetServer(MyPlayerBase* player);
    // Marks the member at that list index as the receiver (none for a negative index).
    void SetServeReceiver(int index);
    // The outfield member nearest the ball; ties keep the earlier member.
    void CalculateClosestPlayerToBall();
    float ClosestDistToBallSq() const { return m_dSoccerTeamData.m_dDistSqToBallOfClosestPlayer; }
    // The nearest other footballer to `player` by squared distance: first the members of another
    // role, then every opponent; the first found wins a tie; none when there is no other.
    MyPlayerBase* GetPitchClosestPlayer(const MyPlayerBase* player) const;
    // The outfield member whose z is nearest the z of the side's own goal (the first of equals);
    // none without outfield members.
    MyPlayerBase* GetCloestPlayerToHomeGoalExciptGK() const;
    // Sends a footballer off: he is hidden, leaves the member and line lists and every role of the
    // side, and the user lets go of him. A keeper, or none, stays.
    void FoulDeletePlayer(MyPlayerBase* deletePlayer);
    // The side's attack lines from its controller, and its defence lines from the opponents'.
    void ForwardDribbleAttackLines(bool useRegulator);
    void CalculateTeamDefendLines();
    // Keeps each member's placement for an offside restart, and puts them back.
    void SavePlayerInformation();
    void ResetPlayerInformation();

    // --- Pass and shot queries of the ball carrier (stand-ins until the side's pass and shot
    // rules are built) ---
    // The aim found by the last shot test.
    static inline engine::Vector3 ShootTarget;
    // Whether a shot by the player finds a target safe from every opponent; the target stays in
    // ShootTarget. For now the only target is the middle of the goal mouth.
    bool CanShoot(const MyPlayerBase* player) const;
    // The team-mate to pass to from each band of the pitch: never the passer or the keeper, none
    // only when there is no such team-mate. For now every band takes the first in list order.
    MyPlayerBase* WeRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* BackcourtAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* MidfielderAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* FrontcourtAreaGetBestReceiver(const MyPlayerBase* passer) const;
    MyPlayerBase* OppsRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const;
    // The current node of the side's planned dribble route; false while it has none. For now the
    // side plans no route.
    bool GetDribblePathNode(engine::Vector3& node) const;

    int MemberCount() const override { return static_cast<int>(m_dSoccerTeamData.m_pPlayers.size()); }
    MyBaseGameEntity* Member(int index) const override;
    const MyBaseGameEntity* GoalKeeperEntity() const override;

    SoccerTeamData m_dSoccerTeamData;

protected:
    // Lets go of the footballers and the entity, so that nothing reaches them once the side is gone.
    void OnDestroyed() override;

private:
    void SetRegionParameter();
    void CreatePlayers();
    // The first member who is neither the passer nor the keeper.
    MyPlayerBase* FirstReceiverFor(const MyPlayerBase* passer) const;
    // Dresses a new footballer's body for its slot and applies the quality tier's switches.
    void LoadPlayerAndSetMaterials(Player& body, int slot) const;

    SoccerPitch* pitch_ = nullptr;
    std::unique_ptr<SoccerTeamEntity> teamEntity_;
};
