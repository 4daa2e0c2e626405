/*
 * Decides how a defender wins the ball back and carries out the marking and the standing tackle.
 * StealBallStartState weighs distances and difficulty once and changes at once to marking,
 * stealing or sliding. Marking goes over to stealing when the ball is loose or a timed draw
 * succeeds; stealing can turn into a slide, and returns to the start state when its time runs out.
 * The states share the player's record: the start state stores the difficulty that stealing reads
 * later, and the timers there are set again by the states that use them.
 */
#include "game/behaviours/common/StealBallSubStates.h"

#include <cmath>
#include <limits>

#include "game/behaviours/common/CommonRuntoReceiveBall.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace StealBallSubStates {

namespace {

using engine::Vector3;

// A ball slower than this (squared, m/s) is still.
constexpr float kStillBallSpeedSqr = 0.1f;
// Used at difficulty 1 for a still ball that the opponent is nearer to.
constexpr float kEvenChance = 0.5f;
// Squared flat distances: an opponent this far from the ball has lost it; the stealer goes for a
// ball this near the opponent, or this near himself while it is slower than the fastest he can
// take (squared speed).
constexpr float kOpponentLostTheBallSqr = 16.0f;
// As plain distances the three limits are 4 m, 5 m and 0.5 m, and the speed limit is 15 m/s.
constexpr float kOpponentNearTheBallSqr = 25.0f;
constexpr float kBallAtHandSqr = 0.25f;
constexpr float kTakeableBallSpeedSqr = 225.0f;
// He goes for a moving ball lower than this (m).
constexpr float kLowBall = 1.0f;
// The steal attempt lasts this long (s) where the opponent's area gives no time; the slide check
// comes this often.
constexpr float kOtherStealTime = 10.0f;
// The period starts on entering StealBall, so no slide is considered in the first second.
constexpr float kSlideCheckInterval = 1.0f;
// A won ball is knocked on at this speed, slower toward a line this near (m).
constexpr float kKnockOnSpeed = 4.0f;
constexpr float kKnockOnSpeedNearALine = 3.0f;
constexpr float kNearALine = 5.0f;

Vector3 BallOnTheGround() { return SoccerBall::Pos().Flat(); }

// The limit of 0.1 is squared, about 0.32 m/s. The vertical speed counts too, so a ball falling
// straight down is not still.
bool BallIsStill(const MyPlayerBase& player) {
    return player.Pitch()->Ball()->GetVelocity().SqrMagnitude() < kStillBallSpeedSqr;
}

// Both points are flattened, so a high ball counts as near when he stands below it.
float SqrDistanceToBall(const MyPlayerBase& player) {
    return Vector3::SqrDistance(player.Pos().Flat(), BallOnTheGround());
}

// Needs an existing sub machine. The change leaves the current state at once, so callers return
// straight afterwards.
void ChangeTo(MyPlayerBase& player, State<MyPlayerBase>* state) {
    player.m_dMyPlayerBaseData.m_pSubMathchine->ChangeState(state);
}

bool IsUsersFootballer(const MyPlayerBase& player) { return &player == player.Team()->UsersFootballer(); }

StateMachine<MyControlPlayer>* UserControl(const MyPlayerBase& player) {
    const MyControlPlayer* user = player.Pitch()->m_dSoccerPitchData.m_pControlledPlayer;
    return user != nullptr ? user->GetFSM() : nullptr;
}

// The opponent's area, or the ball's without an opponent.
DefendedPlayerStandArea AreaOf(const MyPlayerBase& stealer, const MyPlayerBase* opponent) {
    return stealer.GetDefendedPlayerStandArea(opponent != nullptr ? opponent->Pos() : BallOnTheGround());
}

// Toward a line the ball is within 5 m of.
bool HeadsForANearLine(const Vector3& heading, const Vector3& ball) {
    // Direction and place must agree: 4 m inside the low x line counts when he heads toward
    // negative x, but not when he heads away from it.
    const Vector3& low = GameRegion::pitchLeftBottom;
    const Vector3& high = GameRegion::pitchRightTop;
    return (heading.x < 0.0f && ball.x < low.x + kNearALine) || (heading.x > 0.0f && ball.x > high.x - kNearALine) ||
           (heading.z < 0.0f && ball.z < low.z + kNearALine) || (heading.z > 0.0f && ball.z > high.z - kNearALine);
}

}  // namespace

// The user's footballer comes first when he plays for the other side, whether or not he is
// recorded as its controlling player. Null means that nobody on the other side has the ball, and
// callers treat it as loose.
MyPlayerBase* Opponent(const MyPlayerBase& stealer) {
    const SoccerTeam& side = *stealer.Team();
    MyPlayerBase* user = side.UsersFootballer();
    if (user != nullptr && user->Team() != &side) return user;
    const SoccerTeam* opponents = side.GetOpponents();
    return opponents != nullptr ? opponents->GetControllingPlayer() : nullptr;
}

// Two machines hold the answer: the user's footballer is judged by the user's control states, any
// other by his own sub machine. Without a machine he is not receiving.
bool IsReceiving(const MyPlayerBase& opponent) {
    if (IsUsersFootballer(opponent)) {
        const StateMachine<MyControlPlayer>* control = UserControl(opponent);
        return control != nullptr && control->IsInState(MyControlPlayerStates::RunToReceiveBall::GetInstance());
    }
    const auto& sub = opponent.m_dMyPlayerBaseData.m_pSubMathchine;
    return sub != nullptr && sub->IsInState(CommonRuntoReceiveBall::GetInstance());
}

// The user's footballer gets no telegram, because his loss is passed to the user's control machine
// instead.
void TellTheRobbedCarrier(const MyPlayerBase& winner, const MyPlayerBase* opponent) {
    if (opponent != nullptr && !IsUsersFootballer(*opponent)) {
        SoccerTeam::SendToPlayer(opponent, MessageType::Msg_BeStealed, winner.ID());
    }
}

// Chooses the next state once and never stays here. Both squared distances are kept in the record,
// and marking is the choice when no other case applies.
void StealBallStartState::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.gameDifficulty = player->Match().team.GameDifficulty;
    const MyPlayerBase* opponent = Opponent(*player);
    d.distanceSqr = SqrDistanceToBall(*player);
    // Without an opponent his distance is infinite, so he can never count as nearer to the ball.
    d.oppDistanceSqr = opponent != nullptr ? SqrDistanceToBall(*opponent) : std::numeric_limits<float>::infinity();
    State<MyPlayerBase>* next = DefendPlayer::GetInstance();
    if (opponent == nullptr) {
        next = StealBall::GetInstance();
    } else if (BallIsStill(*player)) {
        switch (d.gameDifficulty) {
            case 0:
                // With the ball still, he goes if he is at least as near: own 4 against 9 means
                // stealing, own 16 against 9 means marking.
                if (d.oppDistanceSqr >= d.distanceSqr) next = StealBall::GetInstance();
                break;
            case 1:
                // The draw is made only when he is farther away, as the distance is tested first.
                if (d.distanceSqr <= d.oppDistanceSqr || SharedStateRules::ProbabilityTest(kEvenChance)) {
                    next = StealBall::GetInstance();
                }
                break;
            case 2:
                next = StealBall::GetInstance();
                break;
            default:
                break;
        }
    } else if (d.distanceSqr <= ParamLoader::slidingBallMinSqr) {
        // This near to a moving ball he tackles standing; a slide is considered only beyond this
        // distance.
        next = StealBall::GetInstance();
    } else if (d.distanceSqr < ParamLoader::slidingBallMaxSqr &&
               player->Team()->HasNecessaryToSliddingBall(player, opponent)) {
        next = SlidingBall::GetInstance();
    }
    ChangeTo(*player, next);
}

// Has no behaviour of its own and passes straight on to the decision.
void PursuitBall::Enter(MyPlayerBase* player) { ChangeTo(*player, StealBallStartState::GetInstance()); }

namespace {

struct MarkingTimings {
    float wait;
    float updateInterval;
    float probability;
};

// The marking timings of the opponent's area, from the record's where the table has none.
MarkingTimings TimingsFor(const MyPlayerBase& player, DefendedPlayerStandArea area) {
    const MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    // The record's values go in as defaults and the lookup overwrites those it has; the interval
    // is not kept in the record, so its default is zero.
    MarkingTimings timings{d.waitTime, 0.0f, d.probability};
    player.GetDefendPlayerParameter(area, timings.wait, timings.updateInterval, timings.probability);
    return timings;
}

void TakeTimings(MyPlayerBase& player, const MarkingTimings& timings) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.waitTime = timings.wait;
    d.probability = timings.probability;
    d.updateTimeCommonState = FlexibleTimeController();
    d.updateTimeCommonState.ResetPeriodTime(timings.updateInterval);
}

}  // namespace

// The still-ball time must start at zero here, or time gathered in an earlier spell of marking
// would count toward this one.
void DefendPlayer::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.gameDifficulty = player->Match().team.GameDifficulty;
    d.runTime = 0.0f;
    TakeTimings(*player, TimingsFor(*player, AreaOf(*player, Opponent(*player))));
}

// The reasons to stop marking are tested in order: no opponent, a ball still for long enough, an
// opponent who has lost it, a successful draw, and a stand point too far toward a goal line. Only
// when none holds does he run to his marking place.
void DefendPlayer::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    const MyPlayerBase* opponent = Opponent(*player);
    if (opponent == nullptr) {
        ChangeTo(*player, StealBall::GetInstance());
        return;
    }
    if (BallIsStill(*player)) {
        // Counts only unbroken stillness: with a wait of 1 s and updates of 0.02 s he leaves after
        // about 50 steps, and a single step with a moving ball starts the count again.
        d.runTime += player->Match().pitch.updateTime;
        if (d.runTime >= d.waitTime) {
            ChangeTo(*player, StealBall::GetInstance());
            return;
        }
    } else {
        d.runTime = 0.0f;
    }
    d.standPos = opponent->Pos();
    const float opponentToBallSqr = SqrDistanceToBall(*opponent);
    // With the opponent 5 m from the ball and himself 4 m away, 25 exceeds 16 and 16 is below 25,
    // so he goes for it. At 3 m the opponent still has it.
    if (opponentToBallSqr > kOpponentLostTheBallSqr && SqrDistanceToBall(*player) < opponentToBallSqr) {
        ChangeTo(*player, StealBall::GetInstance());
        return;
    }
    const DefendedPlayerStandArea area = player->GetDefendedPlayerStandArea(d.standPos);
    if (d.updateTimeCommonState.IsTimeEnd()) {
        // While the opponent is still receiving, no draw is made at all.
        if (!IsReceiving(*opponent) && SharedStateRules::ProbabilityTest(d.probability)) {
            ChangeTo(*player, StealBall::GetInstance());
            return;
        }
        // After a failed check the timings are taken again, as the opponent may have moved to
        // another area; this also starts the next interval.
        TakeTimings(*player, TimingsFor(*player, area));
    }
    d.runToDestination = player->GetNormalDefendPlayerStandPosition(area, d.gameDifficulty, d.standPos);
    // The limit holds toward both ends, hence the absolute value.
    if (std::fabs(d.runToDestination.z) > MarkingZLimit) {
        ChangeTo(*player, StealBall::GetInstance());
        return;
    }
    player->Body()->SetCurrentRunMode(run_mode::ArriveTowardsBall, d.runToDestination);
}

// The higher the difficulty, the sooner he stops following and goes in.
float StealBall::FollowTime(int difficulty) {
    switch (difficulty) {
        case 0: return 2.5f;
        case 1: return 2.0f;
        case 2: return 1.5f;
        default: return 2.0f;
    }
}

// An unknown difficulty gives zero, so the winner's side then always dribbles on outside the
// shooting areas.
float StealBall::PassProbability(int difficulty) {
    switch (difficulty) {
        case 0: return 0.4f;
        case 1: return 0.6f;
        case 2: return 0.7f;
        default: return 0.0f;
    }
}

// Three timers run side by side: how long he follows before going in, how long the whole attempt
// may last, and how often a slide is considered. The difficulty is read from the record and not
// set here.
void StealBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.updateTimeCommonState.ResetPeriodTime(FollowTime(d.gameDifficulty));
    float stealTime = kOtherStealTime;
    // stealTime keeps its default of 10 s when the area has no entry.
    player->GetStealTime(AreaOf(*player, Opponent(*player)), stealTime);
    d.timeRegulatorCommonStates.ResetPeriodTime(stealTime);
    d.currentStealStates = StealBallStates::InitState;
    d.animationSumTimeReg.ResetPeriodTime(kSlideCheckInterval);
}

void StealBall::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    // The limit on the whole attempt comes before the phases, so even a chase that never reaches
    // the ball ends and the choice is made afresh.
    if (d.timeRegulatorCommonStates.IsTimeEnd()) {
        ChangeTo(*player, StealBallStartState::GetInstance());
        return;
    }
    MyPlayerBase* opponent = Opponent(*player);
    switch (d.currentStealStates) {
        case StealBallStates::InitState: {
            // With nobody to follow, or a ball at rest, shadowing has no point and he goes
            // straight in.
            if (opponent == nullptr || BallIsStill(*player)) {
                GoForTheBall(*player);
                return;
            }
            // Nearness alone is not enough: the ball must be low, the opponent within 5 m of it
            // and the stealer nearer than he is. Opponent at 3 m and stealer at 2 m, 4 against 9,
            // sends him in.
            const float opponentToBallSqr = SqrDistanceToBall(*opponent);
            if (SoccerBall::Pos().y < kLowBall && opponentToBallSqr <= kOpponentNearTheBallSqr &&
                SqrDistanceToBall(*player) < opponentToBallSqr) {
                GoForTheBall(*player);
            } else {
                Follow(*player);
            }
            return;
        }
        case StealBallStates::FollowDribblerClosest: {
            const float ballSpeedSqr = player->Pitch()->Ball()->GetVelocity().SqrMagnitude();
            // The missing opponent is tested first because the stand position below reads his
            // place.
            if (opponent == nullptr || BallIsStill(*player) ||
                (SqrDistanceToBall(*player) <= kBallAtHandSqr && ballSpeedSqr < kTakeableBallSpeedSqr) ||
                d.updateTimeCommonState.IsTimeEnd()) {
                GoForTheBall(*player);
                return;
            }
            player->Body()->SetCurrentRunMode(run_mode::ArriveTowardsBall,
                                              player->GetStealBallStandPosition(followDistance, opponent->Pos()));
            return;
        }
        case StealBallStates::GoToStealBall:
            Tackle(*player, opponent);
            return;
    }
}

// Only changes the phase and the run mode; the tackle itself is first tried in the next step.
void StealBall::GoForTheBall(MyPlayerBase& player) {
    player.m_dMyPlayerBaseData.currentStealStates = StealBallStates::GoToStealBall;
    player.Body()->SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
}

// Starts the follow time again with the period set on entry, so after a failed tackle at
// difficulty 1 he shadows for up to 2 s before the next try.
void StealBall::Follow(MyPlayerBase& player) {
    player.m_dMyPlayerBaseData.currentStealStates = StealBallStates::FollowDribblerClosest;
    player.m_dMyPlayerBaseData.updateTimeCommonState.ReEnableRegulator();
}

// Runs each step of the chase: a slide if one is due, then nothing until the ball is in reach,
// then a single success test. Failure sends him back to following; success knocks the ball on,
// tells both sides and picks who plays on.
void StealBall::Tackle(MyPlayerBase& player, MyPlayerBase* opponent) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SoccerTeam& side = *player.Team();
    if (d.animationSumTimeReg.IsTimeEnd()) {
        // Restarted whether or not he slides, so the question comes up once per interval and not
        // in every step after the first.
        d.animationSumTimeReg.ReEnableRegulator();
        if (side.HasNecessaryToSliddingBall(&player, opponent)) {
            ChangeTo(player, SlidingBall::GetInstance());
            return;
        }
    }
    Player& body = *player.Body();
    // Out of reach is not a failed tackle: no event is reported and the chase goes on.
    if (!body.CanStealball()) return;
    // A loose ball cannot be contested, so without an opponent the attempt always succeeds.
    if (opponent != nullptr && !side.CanStealBallSuccess(&player, opponent)) {
        OpenPlayEvents::Tackle(player, false, TackleOutcome::failed);
        Follow(player);
        return;
    }
    const Vector3 heading = player.Heading();
    // Near a line he is heading for, the softer touch of 3 instead of 4 helps keep the ball in
    // play.
    body.HitBall(heading * (HeadsForANearLine(heading, SoccerBall::Pos()) ? kKnockOnSpeedNearALine : kKnockOnSpeed));
    OpenPlayEvents::Tackle(player, false, TackleOutcome::won);
    TellTheRobbedCarrier(player, opponent);
    side.StealSuccessful(&player);
    // Worked out after the ball has been hit, so that the player fetched below is the nearest to
    // it now; he may be a teammate of the stealer.
    side.CalculateClosestPlayerToBall();
    if (opponent != nullptr && IsUsersFootballer(*opponent)) {
        if (StateMachine<MyControlPlayer>* control = UserControl(player)) {
            control->ChangeState(MyControlPlayerStates::BeStealed::GetInstance());
        }
    }
    MyPlayerBase* nearest = side.GetPlayerCloestToBall();
    if (player.InMustShootArea()) {
        // The shoot target has to be set before the telegram that makes him ready to shoot.
        side.GetShootTargetDependCapacity(player.Capacity().ShootPrecise);
        SharedStateRules::SendToSelf(player, MessageType::Msg_ReadyToShoot);
    } else if (player.InShootArea()) {
        // Here and below the telegram goes to the nearest player, while in the must-shoot area the
        // stealer acts himself.
        SoccerTeam::SendToPlayer(nearest, MessageType::Msg_Dribble, player.ID());
    } else {
        // At difficulty 1 the chance is 0.6, so a draw of 0.45 passes and one of 0.75 dribbles.
        const bool passes = SharedStateRules::ProbabilityTest(PassProbability(d.gameDifficulty));
        SoccerTeam::SendToPlayer(nearest, passes ? MessageType::Msg_ReadyToPass : MessageType::Msg_Dribble,
                                 player.ID());
    }
}

}  // namespace StealBallSubStates
