/*
 * Settles a match once and then pays what it earned. BeginMatch clears a flag shared by the whole
 * process and Apply sets it, then sends the analytics, counts the match, runs the rules of the
 * game mode and works out the coins. ChooseRewardPanel picks a panel from the reward left pending
 * in GameData, and CreditPendingReward pays that reward out and clears it. The panel therefore has
 * to be chosen before the reward is credited.
 */
#include "game/ui/screens/MatchResult.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

using Flurry = AndroidZandorInteract::FlurryType;

bool resultApplied = false;

// 2 when the user leads, 1 when level, 0 when behind.
int LiveStanding(const GoalScoresController& score) {
    // The user plays as blue here: 2:1 gives 2, 1:1 gives 1 and 0:1 gives 0.
    if (score.BlueTeamScores > score.RedTeamSocers) return 2;
    return score.BlueTeamScores == score.RedTeamSocers ? 1 : 0;
}

void SendEndEvent(MatchEnd end, const GoalScoresController& score) {
    switch (end) {
        case MatchEnd::Quit:
            AndroidZandorInteract::FlurryTouched(Flurry::match_quit, LiveStanding(score));
            return;
        case MatchEnd::Forfeit:
            AndroidZandorInteract::FlurryTouched(Flurry::match_foul, LiveStanding(score));
            return;
        case MatchEnd::Played:
            // A match played to its end sends an event in quick play alone, with the fixed value 0
            // in place of a standing.
            if (GameData::ReadCurrentSelectWhichGameMode() == GM_QuickPlay)
                AndroidZandorInteract::FlurryTouched(Flurry::friendly_finish, 0);
            return;
    }
}

// A count moved on by one that never wraps past either end of the int range, however it was
// stored: the league rules judge a count out of their range themselves.
int Step(int count, int step) {
    // The sum is taken in 64 bits because the largest int plus 1 would overflow in int; here it
    // becomes 2147483648 and is clamped back to 2147483647.
    const int64_t moved = static_cast<int64_t>(count) + step;
    return static_cast<int>(std::clamp<int64_t>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

namespace MatchResult {

GoalScoresController* Score() {
    // Null comes back both without a pitch and for a pitch whose controller is not set, so callers
    // test the result once.
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    return pitch != nullptr ? pitch->m_dSoccerPitchData.m_pScoreController : nullptr;
}

void BeginMatch() { resultApplied = false; }

bool Applied() { return resultApplied; }

bool Apply(MatchEnd end, GoalScoresController& score) {
    if (resultApplied) {
        engine::Log::Info("MatchResult: the match's result is applied already; nothing more is done");
        return false;
    }
    // Set before the steps below, so a call made from inside one of them is turned away too.
    resultApplied = true;
    const bool finished = end == MatchEnd::Played;
    // Sent before the give-up score is written: a user who quits at 2:1 up is reported with 2, not
    // as the loser of a 0:3.
    SendEndEvent(end, score);
    GameData::AddSumPlayGameTimes(1);
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_Country:
            UI_GameOver::CalWorldCupScores(finished, score);
            break;
        case GM_Club:
            // Stored before CalClubScores runs, so a count of 4 already reads 5 when the league
            // rules are applied.
            GameData::SaveClubModePlayedSumNumber(Step(GameData::ReadClubModePlayedSumNumber(), 1));
            UI_GameOver::CalClubScores(finished, score);
            // The matches left before a free transfer refresh, with no lower bound.
            GameData::SaveTransferFreeRefreshLeftClubNumber(Step(GameData::ReadTransferFreeRefreshLeftClubNumber(), -1));
            break;
        default:
            break;
    }
    if (!finished) {
        // Written after the competition rules, which were told of the give-up through finished,
        // and before the coins, which are worked out from the score as it then stands.
        UI_GameOver::WriteGiveUpScore(score);
        score.isGiveUpGame = true;
    }
    using S = UI_GameOver_ShowCoins;
    UI_GameOver::CalGameCoins(finished, score, S::earnedCoins, S::earnedPoints, S::LastEarnedCoins, S::LastEarnedPoints);
    return true;
}

UI_GameOver_Show ChooseRewardPanel(MatchEnd end) {
    const PendingReward pending = GameData::ReadPendingReward();
    switch (pending.kind) {
        case PendingRewardKind::ClubSeason:
            // Standing 0 is first place. With a forfeit, standing 0 still gives the ranking panel.
            return pending.standing == 0 && end != MatchEnd::Forfeit ? UI_GameOver_Show::ClubGolden
                                                                    : UI_GameOver_Show::ClubRanking;
        case PendingRewardKind::WorldCup:
            if (pending.standing == Progress_1) return UI_GameOver_Show::GameWorldCupGolden;
            UI_GameOver_ShowCoins::LastCupProgress = static_cast<WorldCupProgress>(pending.standing);
            return UI_GameOver_Show::GameWorldCupRanking;
        default:
            return UI_GameOver_Show::GameCoins;
    }
}

void CreditPendingReward() {
    const PendingReward pending = GameData::ReadPendingReward();
    // This test makes a repeated call harmless, since the clearing below leaves no kind pending.
    if (pending.kind == PendingRewardKind::None) return;
    GameData::AddMySumCoins(pending.coins);
    GameData::AddMySumPoints(pending.points);
    GameData::ClearPendingReward();
}

}  // namespace MatchResult
