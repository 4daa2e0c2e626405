/*
 * Runs the match clock as one sum of seconds plus a stage, and derives from the two whether a
 * period is up and which minute to show. Update only adds time; the stage moves on when a caller
 * passes the next one to SetCurrentState, usually after IsTimeOver has said yes. The ends of the
 * periods are cumulative, so an added time has to be fixed on entering its stage before later
 * limits can count on it. In the examples below a match lasts 180 seconds, with added times of 4
 * and 6.
 */
#include "game/match/pitch/GameTimeController.h"

#include <algorithm>
#include <array>

#include "game/match/pitch/MatchEventLog.h"

namespace {

constexpr float kShownMatchMinutes = 90.0f;
constexpr int kLeastAddedMinutes = 1;
constexpr int kMostAddedMinutes = 5;

}  // namespace

const char* CurrentGameTimeStageName(CurrentGameTimeStage stage) {
    // Indexed by the stage's number, so the order here must follow the enumeration, and a new
    // stage needs its name at the same place.
    static constexpr std::array<const char*, 14> names{
        "half_time",
        "half_time_add_time",
        "half_time_add_time_waiting_whistle",
        "half_time_rest",
        "second_half",
        "second_half_add_time",
        "second_half_add_time_waiting_whistle",
        "add_time_begin_rest",
        "add_time_half_Time",
        "add_time_half_Time_waiting_whistle",
        "add_time_half_rest",
        "add_time_Second_Time",
        "add_time_Second_Time_waiting_whistle",
        "second_half_over",
    };
    const int index = static_cast<int>(stage);
    // The range is tested while the index is still signed, so a negative value gives "unknown"
    // too.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "unknown";
}

// For 180 seconds each half of extra time gets 30, which shows as 15 minutes.
GameTimeController::GameTimeController(float _sumRunTime)
    : normalRunTime(_sumRunTime), add_time_half_Time(_sumRunTime / 6.0f), add_time_Second_Time(_sumRunTime / 6.0f) {}

void GameTimeController::Update(float time) {
    if (enable) currentRunSumTime += time;
}

bool GameTimeController::IsTimeOver() const {
    const float T = normalRunTime;
    const float t = currentRunSumTime;
    switch (currentGameTimeStage) {
        case CurrentGameTimeStage::half_time:
            return t >= T / 2.0f;
        case CurrentGameTimeStage::half_time_add_time:
            return t >= T / 2.0f + HalfAddTime;
        case CurrentGameTimeStage::second_half:
            // The second half starts at T / 2 + HalfAddTime and lasts T / 2: from 94 to 184 in the
            // example.
            return t >= T + HalfAddTime;
        case CurrentGameTimeStage::second_half_add_time:
            return t >= T + HalfAddTime + SecondHalfAddTime;
        case CurrentGameTimeStage::add_time_half_Time:
            // Both halves of extra time have the same length from the constructor, so either field
            // gives this limit: 180 + 4 + 6 + 30 = 220.
            return t >= T + HalfAddTime + SecondHalfAddTime + add_time_Second_Time;
        case CurrentGameTimeStage::add_time_Second_Time:
            return t >= T + HalfAddTime + SecondHalfAddTime + add_time_half_Time + add_time_Second_Time;
        // Play time no longer matters here; what ends these stages is decided by the caller.
        case CurrentGameTimeStage::half_time_add_time_waiting_whistle:
        case CurrentGameTimeStage::second_half_add_time_waiting_whistle:
        case CurrentGameTimeStage::add_time_half_Time_waiting_whistle:
        case CurrentGameTimeStage::add_time_Second_Time_waiting_whistle:
            return true;
        default:
            return false;
    }
}

float GameTimeController::AddedTime() const {
    // Two stoppages make a minute, an odd one rounding up: 5 give (5 + 1) / 2 = 3 minutes, which
    // is 180 * 3 / 90 = 6 seconds.
    const int minutes = std::clamp((WasteTimeSumTimes + 1) / 2, kLeastAddedMinutes, kMostAddedMinutes);
    return normalRunTime * static_cast<float>(minutes) / kShownMatchMinutes;
}

void GameTimeController::SetCurrentState(CurrentGameTimeStage stage) {
    const float T = normalRunTime;
    switch (stage) {
        case CurrentGameTimeStage::half_time_add_time:
            HalfAddTime = AddedTime();
            break;
        case CurrentGameTimeStage::half_time_rest:
            // Cleared so that the second half's added time counts only its own stoppages.
            WasteTimeSumTimes = 0;
            // Puts the sum back on the period's exact end. If the whistle came at 97, the clock
            // returns to 94; otherwise the 3 seconds would shorten the second half.
            currentRunSumTime = T / 2.0f + HalfAddTime;
            break;
        case CurrentGameTimeStage::second_half_add_time:
            SecondHalfAddTime = AddedTime();
            break;
        // The stoppages are not cleared here, as no stage of extra time works out an added time.
        case CurrentGameTimeStage::add_time_begin_rest:
            currentRunSumTime = T + SecondHalfAddTime + HalfAddTime;
            break;
        case CurrentGameTimeStage::add_time_half_rest:
            currentRunSumTime = T + SecondHalfAddTime + HalfAddTime + add_time_Second_Time;
            break;
        case CurrentGameTimeStage::second_half_over:
            // Reads the stage being left, so this must run before the assignment at the end.
            // Coming from any other stage leaves the finished minute as it was.
            if (currentGameTimeStage == CurrentGameTimeStage::second_half_add_time ||
                currentGameTimeStage == CurrentGameTimeStage::second_half_add_time_waiting_whistle) {
                FinshedTime = 90;
            } else if (currentGameTimeStage == CurrentGameTimeStage::add_time_Second_Time ||
                       currentGameTimeStage == CurrentGameTimeStage::add_time_Second_Time_waiting_whistle) {
                FinshedTime = 120;
            }
            break;
        default:
            break;
    }
    // Reported before the stage is overwritten, since "from" is read from the member.
    MatchEventLog::Report({"clock",
                           {{"from", CurrentGameTimeStageName(currentGameTimeStage)},
                            {"to", CurrentGameTimeStageName(stage)}}});
    currentGameTimeStage = stage;
}

float GameTimeController::DisplayedMinute() const {
    // Shown minutes per second of play; a clock without a match length shows none.
    const float perSecond = normalRunTime > 0.0f ? kShownMatchMinutes / normalRunTime : 0.0f;
    const float t = currentRunSumTime;
    switch (currentGameTimeStage) {
        case CurrentGameTimeStage::half_time:
            return t * perSecond;
        case CurrentGameTimeStage::half_time_add_time:
        case CurrentGameTimeStage::half_time_add_time_waiting_whistle:
        case CurrentGameTimeStage::half_time_rest:
            return 45.0f;
        case CurrentGameTimeStage::second_half:
            // Taking off the first half's added time makes the half start at 45: (94 - 4) * 0.5.
            return (t - HalfAddTime) * perSecond;
        case CurrentGameTimeStage::second_half_add_time:
        case CurrentGameTimeStage::second_half_add_time_waiting_whistle:
        case CurrentGameTimeStage::add_time_begin_rest:
            return 90.0f;
        case CurrentGameTimeStage::add_time_half_Time:
        case CurrentGameTimeStage::add_time_Second_Time:
            // Both added times come off, so extra time runs from (190 - 10) * 0.5 = 90 to (250 -
            // 10) * 0.5 = 120.
            return (t - HalfAddTime - SecondHalfAddTime) * perSecond;
        case CurrentGameTimeStage::add_time_half_Time_waiting_whistle:
        case CurrentGameTimeStage::add_time_half_rest:
            return 105.0f;
        case CurrentGameTimeStage::add_time_Second_Time_waiting_whistle:
            return 120.0f;
        case CurrentGameTimeStage::second_half_over:
            return static_cast<float>(FinshedTime);
    }
    // Reached only by a value outside the enumeration.
    return 0.0f;
}
