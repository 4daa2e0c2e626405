/*
 * Turns a keeper's touch or kick into one named record with key and value pairs and hands it to
 * MatchEventLog. Both methods read the side from the keeper's team, so he must belong to one when
 * they are called.
 */
#include "game/behaviours/goalkeeper/GoalKeeperEvents.h"

#include "game/match/pitch/MatchEventLog.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

const char* OutcomeName(PushBallType outcome) {
    switch (outcome) {
        case PushBallType::CatchedBall:
            return "caught";
        case PushBallType::PushedBall:
            return "pushed";
        // Breaks out to share the final return, so a value outside the three named cases is logged
        // as "not_touched" too.
        case PushBallType::NotTouchBall:
            break;
    }
    return "not_touched";
}

}  // namespace

void GoalKeeperEvents::Save(const MyPlayerBase& keeper, const std::string& technique, PushBallType outcome,
                            float speed) {
    MatchEventLog::Report({"save",
                           {{"side", MatchEventLog::SideName(keeper.Team()->Color())},
                            {"technique", technique},
                            {"outcome", std::string(OutcomeName(outcome))},
                            {"speed", speed}}});
}

void GoalKeeperEvents::KeeperKick(const MyPlayerBase& keeper, const char* after) {
    MatchEventLog::Report(
        {"keeper_kick", {{"side", MatchEventLog::SideName(keeper.Team()->Color())}, {"after", std::string(after)}}});
}
