#pragma once
// The light that runs round the career screen's Team Management button: four segments, one per
// edge, each moving along its edge in the manager's frame (the segments' local positions). The
// light starts at a random point of the top edge, runs right, down the right edge, left along the
// bottom and up the left edge, pauses 0.8 s and starts again. Showing stops every segment and
// starts the light 0.5 s later.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

enum class EdgeEffectState : int { MoveLeft = 0, MoveRight = 1, MoveTop = 2, MoveDown = 3, Stop = 4 };
enum class LineHeadPos : int { Top = 0, Right = 1, Down = 2, Left = 3, Null = 4 };

// One segment: moves along its direction at MoveSpeed units per second of frame time and stops
// (at its end, switched off) on reaching or passing its end coordinate.
class UI_TeamManagementEffect : public engine::Component {
public:
    void StartMove(engine::Vector3 start, float speed, engine::Vector3 end, EdgeEffectState state);
    void StopMove();
    engine::Vector3 Position() const;

    EdgeEffectState CurrentMoveState = EdgeEffectState::Stop;
    engine::Vector3 EndPosition;
    float MoveSpeed = 0.0f;

protected:
    void OnFrame() override;
};

class UI_TeamManagementEffectManage : public engine::Component {
public:
    struct Edge {
        engine::Vector3 start;
        engine::Vector3 end;
    };
    static constexpr Edge kTop{{-1.22f, 0.98f, 2.0f}, {0.995f, 0.98f, 2.0f}};
    static constexpr Edge kRight{{0.988f, 0.99f, 2.0f}, {0.988f, -2.02f, 2.0f}};
    static constexpr Edge kDown{{0.995f, -0.009f, 2.0f}, {-1.22f, -0.009f, 2.0f}};
    static constexpr Edge kLeft{{-0.0072f, -2.02f, 2.0f}, {-0.0072f, 0.99f, 2.0f}};
    static constexpr float kPause = 0.8f;
    static constexpr float kFirstStart = 0.5f;

    void Show();
    void StopAllRunning();
    void RestartRunning();
    void ReSetTime();

    // Set on the template.
    UI_TeamManagementEffect* topLineEffect = nullptr;
    UI_TeamManagementEffect* downLineEffect = nullptr;
    UI_TeamManagementEffect* leftLineEffect = nullptr;
    UI_TeamManagementEffect* rightLineEffect = nullptr;

    float UpdateTime = 0.0f;
    bool TimeEnable = false;
    float Xspeed = 0.1f;
    float Yspeed = 0.1f;
    LineHeadPos currentHeadPos = LineHeadPos::Null;
    float TopArriveXpos = 0.0f;
    float RightArriveYpos = 0.0f;
    float DownArriveXpos = 0.0f;
    engine::Vector3 startPostion;
    engine::Vector3 endPosition;

protected:
    void OnFrame() override;

private:
    // Starts the segment; nothing without one.
    static void Start(UI_TeamManagementEffect* segment, engine::Vector3 from, float speed, const Edge& edge,
                      EdgeEffectState state);
    static bool Stopped(const UI_TeamManagementEffect* segment);
};
