/*
 * Reports passes, shots, tackles and possession changes to the match event log, and links related
 * events through two flags in each side's team data. A pass raises passAwaitingReception, which
 * the side's next controlled ball turns into one reception report unless a touch by anyone else
 * lowers it first. A shot sets shotOnTargetInPlay, which a goal later reads so that the same
 * attempt is not counted twice.
 */
#include "game/team/OpenPlayEvents.h"

#include <cmath>

#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

// A null player is logged as -1, which lets Possession report a side without naming a player.
int IdOf(const MyPlayerBase* player) { return player != nullptr ? player->m_dMyPlayerBaseData.m_PlayerInfo.playerID : -1; }

std::string SideOf(const MyPlayerBase& player) { return MatchEventLog::SideName(player.Team()->Color()); }

void CountShotOnTarget(const SoccerTeam& side) {
    GoalScoresController* score = side.Pitch() != nullptr ? side.Pitch()->m_dSoccerPitchData.m_pScoreController : nullptr;
    if (score != nullptr) score->AddShootInTarget(side.Color());
}

const char* NameOf(TackleOutcome outcome) {
    switch (outcome) {
        case TackleOutcome::won: return "won";
        case TackleOutcome::failed: return "failed";
        case TackleOutcome::foul: return "foul";
        case TackleOutcome::nothing: return "nothing";
    }
    return "nothing";
}

}  // namespace

void OpenPlayEvents::Pass(const MyPlayerBase& passer, const MyPlayerBase& receiver, bool offside) {
    // Raised for an offside pass too; a second pass before any reception still yields a single
    // pass_received.
    passer.Team()->m_dSoccerTeamData.passAwaitingReception = true;
    MatchEventLog::Report({"pass",
                           {{"side", SideOf(passer)},
                            {"passer", IdOf(&passer)},
                            {"receiver", IdOf(&receiver)},
                            {"offside", offside ? 1 : 0}}});
}

void OpenPlayEvents::BallControlled(const MyPlayerBase& player) {
    // A reference, so lowering it writes to the team's data and further touches by the side report
    // nothing.
    bool& awaited = player.Team()->m_dSoccerTeamData.passAwaitingReception;
    if (!awaited) return;
    awaited = false;
    MatchEventLog::Report({"pass_received", {{"side", SideOf(player)}, {"player", IdOf(&player)}}});
}

void OpenPlayEvents::WatchTouches(SoccerTeam& side) {
    if (side.Match().pitch.lastTouchTheSoccerTeam != side.Color())
        side.m_dSoccerTeamData.passAwaitingReception = false;
}

void OpenPlayEvents::Shot(const MyPlayerBase& shooter, const engine::Vector3& aim) {
    // An aim exactly on an edge counts as on target; a coordinate that is not a number fails its
    // comparison and does not.
    const bool onTarget = std::fabs(aim.x) <= GameRegion::goalXEdge && aim.y <= GameRegion::goalYEdge;
    SoccerTeam& side = *shooter.Team();
    // Written for every shot, so a later miss also clears what an earlier shot on target left.
    side.m_dSoccerTeamData.shotOnTargetInPlay = onTarget;
    if (onTarget) CountShotOnTarget(side);
    MatchEventLog::Report({"shot",
                           {{"side", SideOf(shooter)},
                            {"shooter", IdOf(&shooter)},
                            {"aim", aim},
                            {"on_target", onTarget ? 1 : 0}}});
}

bool OpenPlayEvents::GoalCountsAsShotOnTarget(SoccerTeam& scoring) {
    bool& shotInPlay = scoring.m_dSoccerTeamData.shotOnTargetInPlay;
    // Must be read before the flag is cleared through the reference. A shot on target adds 1 and
    // its goal adds 0; a goal with no such shot adds 1 itself.
    const bool countsItself = !shotInPlay;
    shotInPlay = false;
    if (countsItself) CountShotOnTarget(scoring);
    return countsItself;
}

void OpenPlayEvents::Tackle(const MyPlayerBase& tackler, bool slide, TackleOutcome outcome) {
    MatchEventLog::Report({"tackle",
                           {{"side", SideOf(tackler)},
                            {"tackler", IdOf(&tackler)},
                            {"kind", slide ? "slide" : "standing"},
                            {"outcome", NameOf(outcome)}}});
}

void OpenPlayEvents::Possession(const SoccerTeam& side, const MyPlayerBase* player) {
    // Only the opponents' shot ends here; the side's own stays in play when it regains the ball.
    if (SoccerTeam* other = side.GetOpponents()) other->m_dSoccerTeamData.shotOnTargetInPlay = false;
    MatchEventLog::Report({"possession", {{"side", MatchEventLog::SideName(side.Color())}, {"player", IdOf(player)}}});
}
