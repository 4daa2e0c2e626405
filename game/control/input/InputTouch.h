#pragma once
// The touches of the current rendered frame as the match pad reads them: one or two fingers
// (a frame with more counts as two), each with its phase and its position in screen pixels
// (z 0). With one finger the second reads cancelled at zero. The sample is written only in
// frames with a finger down and never in TV mode; other frames see the last sample again, so an
// ended touch stays in it until the next one (count 0 before the first).

#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

class InputTouch {
public:
    static inline int touchCount = 0;
    static inline engine::TouchPhase touchPhase1 = engine::TouchPhase::Canceled;
    static inline engine::Vector3 touchPosition1;
    static inline engine::TouchPhase touchPhase2 = engine::TouchPhase::Canceled;
    static inline engine::Vector3 touchPosition2;
};
