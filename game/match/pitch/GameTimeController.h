#pragma once
// The match clock: the logic time of play on one running axis across all periods, the stage of the
// match, whether the stage's time is up, the added time worked out from the stoppages, and the
// minute the HUD shows. A regular match of normalRunTime seconds shows as 90 minutes.
//
// A copy keeps everything, the stoppages counted and the finished minute included, so that a clock
// put back from a replay snapshot does not shorten the added time.

enum class CurrentGameTimeStage : int {
    half_time = 0,
    half_time_add_time = 1,
    half_time_add_time_waiting_whistle = 2,
    half_time_rest = 3,
    second_half = 4,
    second_half_add_time = 5,
    second_half_add_time_waiting_whistle = 6,
    add_time_begin_rest = 7,
    add_time_half_Time = 8,
    add_time_half_Time_waiting_whistle = 9,
    add_time_half_rest = 10,
    add_time_Second_Time = 11,
    add_time_Second_Time_waiting_whistle = 12,
    second_half_over = 13,
};

// The stage's name as the enumeration spells it ("half_time_rest"); "unknown" for another value.
const char* CurrentGameTimeStageName(CurrentGameTimeStage stage);

class GameTimeController {
public:
    // The regular match length in seconds; each half of extra time lasts a sixth of it.
    explicit GameTimeController(float _sumRunTime = 0.0f);

    // Counts `time` seconds of play while the clock is enabled.
    void Update(float time);
    void SetGameTimeEnable(bool on) { enable = on; }
    // Whether the current stage's time is up: always in the waiting-whistle stages, never in the
    // breaks and at the end.
    bool IsTimeOver() const;
    // Moves to a stage: fixes the added time when a half's added time begins, drops the time spent
    // waiting for a whistle at a break, and fixes the finished minute at the end. The change is
    // reported to the match's event log.
    void SetCurrentState(CurrentGameTimeStage stage);
    // The match minute the HUD shows for the current stage.
    float DisplayedMinute() const;

    CurrentGameTimeStage currentGameTimeStage = CurrentGameTimeStage::half_time;
    bool enable = false;
    float normalRunTime;
    float HalfAddTime = 0.0f;
    float SecondHalfAddTime = 0.0f;
    float add_time_half_Time;
    float add_time_Second_Time;
    // The minute shown once the match is over: 90 after regular time, 120 after extra time.
    int FinshedTime = 0;
    float currentRunSumTime = 0.0f;
    // Stoppages counted for the added time; the pitch states add one for each.
    int WasteTimeSumTimes = 0;

private:
    // Added time of T k / 90 with k from the stoppages: 1 minute for 0 to 2, up to 5 for 9 or more.
    float AddedTime() const;
};
