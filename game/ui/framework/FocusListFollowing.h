#pragma once
// How a focus controller keeps the focused item of a scrolled list on screen: after a move onto
// an item outside its window the list scrolls, on real time (so it also runs while the game is
// paused), until the item stands on the window's edge, or until the list reaches the end of its
// range first. Along x (My Squad's formation list) the same runs on the list's x.
//
// - An item below the window's lower edge: the list rises (MoveTop, or MoveRight along x) by
//   (lower - item); above the upper edge it sinks (MoveDown, MoveLeft) by (item - upper).
// - Each step moves it MoveSpeed × the real time since the last; the step that reaches or passes
//   the target puts it exactly there and stops.
// One target and one time mark serve every list a controller follows.

#include <functional>
#include <optional>

namespace engine {
class Object;
}
class InputJoystickButtonNode;

enum class MoveMode : int { MoveTop = 0, MoveDown = 1, Stop = 2, MoveRight = 3, MoveLeft = 4 };

// Where an item of a followed list must stand, and how far the list may go.
struct FollowedWindow {
    float lower = 0.0f;
    float upper = 0.0f;
    // The range of the list's position, where the list has one.
    std::optional<float> rangeMin{};
    std::optional<float> rangeMax{};
    bool alongX = false;
};

class FocusListFollowing {
public:
    // The item of a list whose node is `node`, looked up among `count` items; null, with the error
    // "Not find current node!", when none is.
    static engine::Object* FindItem(const InputJoystickButtonNode& node, int count,
                                    const std::function<const InputJoystickButtonNode*(int)>& nodeOf,
                                    const std::function<engine::Object*(int)>& itemOf);

    // Starts scrolling `list` so that `item` comes inside the window (nothing when it is inside).
    void Follow(const engine::Object& item, engine::Object& list, const FollowedWindow& window);
    // One step of a running scroll.
    void Step();

    float MoveSpeed = 2.0f;
    float currentMoveYDes = 0.0f;
    float currentRealTime = 0.0f;
    MoveMode currentMoveState = MoveMode::Stop;

private:
    engine::Object* movingList = nullptr;
    bool alongX = false;
};
