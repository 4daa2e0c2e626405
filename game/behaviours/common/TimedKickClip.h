#pragma once
// The timed clip by which the computer's footballers turn, move and kick: seven clip times from
// the animation timing table, started as seven logic-time timers at one logic time, and a foot
// offset. The dribble turns, passes and shots run it, and so do the set pieces and the user's
// kicks. Its progress lives in the player's record (the clip kind and times, the seven timers, the
// move and turn phases, whether it has kicked, the turn and the move), so one state serves every
// player.

#include <optional>

#include "engine/core/Vector3.h"
#include "game/player/AnimationType.h"

class MyPlayerBase;

// A clip's times in seconds after it starts, and the foot offset in the body's frame.
struct KickClip {
    animation_type aniType = animation_type::Null;
    // The whole clip, the foot meeting the ball, the move and the turn, and the time at which the
    // next clip may begin; a turn beginning at +infinity never turns.
    float sumTime = 0.0f;
    float reachKickTime = 0.0f;
    float moveBeginTime = 0.0f;
    float moveEndTime = 0.0f;
    float turnBeginTime = 0.0f;
    float turnEndTime = 0.0f;
    float finishTime = 0.0f;
    engine::Vector3 ballOffset;
};

// What a state does at its clip's moments.
class KickClipSteps {
public:
    // The foot meets the ball.
    virtual void Kick(MyPlayerBase& player) = 0;
    // The move begins: by default the foot runs to where the ball will be when the move ends
    // (tempBallPos, toTarget and moveSpeed are kept; the body moves at moveSpeed).
    virtual void BeginMove(MyPlayerBase& player);
    // The move ends: the braking time of a deceleration from moveSpeed, or none to stop at once.
    virtual std::optional<float> BrakingTime(MyPlayerBase&) { return std::nullopt; }

protected:
    ~KickClipSteps() = default;
};

class TimedKickClip {
public:
    // Starts the clip: its kind, times and offset into the record, the seven timers at once, the
    // move and turn phases at their beginning, no kick yet, and the clip played. The turn it makes
    // is the record's turnAngle, which the state sets before.
    static void Start(MyPlayerBase& player, const KickClip& clip);
    // One later step, in this order: the end (the whole clip or the finish time over: false, and
    // nothing else this step), the kick at the foot's reach, the move, the turn. True while the
    // clip goes on.
    static bool Step(MyPlayerBase& player, KickClipSteps& steps);

private:
    static void StepMove(MyPlayerBase& player, KickClipSteps& steps);
    static void StepTurn(MyPlayerBase& player);
};
