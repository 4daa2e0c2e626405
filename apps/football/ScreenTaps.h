#pragma once
// Taps on the screens of a headless run, for trying the menus without a screen: each touches the
// centre of an element at the start of a frame and lifts the finger at the start of the next.
//
// An element is named by its name ("bt_League") or by a path of names ending in it
// ("UI_MainMenu/bt_League"). The first active element that matches is touched, with a warning
// when several match; none that matches is a warning and no touch, and so is a tap whose frame
// the run never reached.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class InputScript;
class Object;
}  // namespace engine

namespace football {

struct ScreenTap {
    std::string element;
    int frame = 0;  // 1 is the run's first frame

    bool operator==(const ScreenTap&) const = default;
};

// "NAME@FRAME", FRAME 1 or more, NAME a name or a path without empty parts; none otherwise.
std::optional<ScreenTap> ParseScreenTap(const std::string& text);

// The first active element the name or path names, or null (each with its warning).
engine::Object* FindTapTarget(std::string_view element);
// The screen point a tap on the element touches: the centre of its picture, else of its place
// on the camera that draws it.
engine::Vector2 TapPoint(const engine::Object& element);

class ScreenTaps {
public:
    explicit ScreenTaps(std::vector<ScreenTap> taps) : taps_(std::move(taps)) {}

    // Queues the input of `frame`: the lift of the last frame's touches, and the touches of its taps.
    void QueueFrame(int frame, engine::InputScript& input);
    // Warns of each tap after the run's last frame.
    void WarnOfTapsAfter(int lastFrame) const;

private:
    std::vector<ScreenTap> taps_;
    std::vector<engine::Vector2> touching_;
};

}  // namespace football
