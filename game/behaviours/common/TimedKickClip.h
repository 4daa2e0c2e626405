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
#include "game/player/BehaviourPhases.h"

class FlexibleTimeController;
class MyPlayerBase;
class Player;
class SoccerBall;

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

// The fields a clip runs on, in whichever record keeps them (a computer footballer's or the
// user's), and the body it moves: the kicker, also after a kick handed control to another one.
struct KickClipRecord {
    Player& body;
    SoccerBall* ball;
    animation_type& aniType;
    float& sumTime;
    float& reachKickTime;
    float& moveBeginTime;
    float& moveEndTime;
    float& turnBeginTime;
    float& turnEndTime;
    float& finishTime;
    FlexibleTimeController& sumTimer;
    FlexibleTimeController& reachKickTimer;
    FlexibleTimeController& moveBeginTimer;
    FlexibleTimeController& moveEndTimer;
    FlexibleTimeController& turnBeginTimer;
    FlexibleTimeController& turnEndTimer;
    FlexibleTimeController& finishTimer;
    engine::Vector3& ballOffset;
    ThreeStates& moveState;
    ThreeStates& turnState;
    bool& hasKickBall;
    float& turnAngle;
    float& turnSpeed;
    float& endAngle;
    engine::Vector3& tempBallPos;
    engine::Vector3& moveSpeed;

    static KickClipRecord Of(MyPlayerBase& player);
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
    // A kicker faster than this (m/s) kicks running.
    static constexpr float runningSpeed = 0.1f;

    // The kind of kick for a turn (degrees, -180..180) at the kicker's speed: a back kick beyond
    // 90 degrees either way, else the slow pass when asked for, else a front kick; running or standing.
    static ShootType KindOf(float turnAngle, float speed, bool slowPass);
    // The clip of a kind: the shot clip's times for the four shot kinds (only the back kinds
    // turn), the short pass clip whose move and turn end at the foot's reach.
    static KickClip ClipOf(ShootType kind);
    // The turn a clip makes for a kick `turnAngle` off the facing: a back kick beyond +90
    // degrees turns the long way round, negative.
    static float ClipTurn(float turnAngle);


    // Starts the clip: its kind, times and offset into the record, the seven timers at once, the
    // move and turn phases at their beginning, no kick yet, and the clip played. The turn it makes
    // is the record's turnAngle, which the state sets before.
    static void Start(MyPlayerBase& player, const KickClip& clip);
    // One later step, in this order: the end (the whole clip or the finish time over: false, and
    // nothing else this step), the kick at the foot's reach, the move, the turn. True while the
    // clip goes on.
    static bool Step(MyPlayerBase& player, KickClipSteps& steps);

    // The same for any record. In Step the move stops dead at its end; `kick` runs at the
    // foot's reach. The record's body keeps moving and turning in the step of the kick whatever
    // the kick does.
    static void Start(const KickClipRecord& clip, const KickClip& times);
    template <typename Kick>
    static bool Step(const KickClipRecord& clip, Kick&& kick) {
        if (Ended(clip)) return false;
        if (ReachesBall(clip)) kick();
        if (MoveBegun(clip)) StepStoppingMove(clip);
        StepTurn(clip);
        return true;
    }
    // The foot runs to where the ball will be when the move ends: the body moves at moveSpeed.
    static void MoveToTheBall(const KickClipRecord& clip);
    // The body's yaw when the foot meets the ball: the facing now, turned by as much of the clip's
    // turn as is done by then.
    static float YawAtTheReach(const KickClipRecord& clip);

private:
    static bool Ended(const KickClipRecord& clip);
    // The foot's reach has come and nothing was kicked yet: now it is.
    static bool ReachesBall(const KickClipRecord& clip);
    static bool MoveBegun(const KickClipRecord& clip);
    static void StepStoppingMove(const KickClipRecord& clip);
    static void StepMove(MyPlayerBase& player, KickClipSteps& steps);
    static void StepTurn(const KickClipRecord& clip);
};
