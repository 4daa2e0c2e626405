#pragma once
// The clips of the bodies, as the clip data files hold them: every footballer's clips
// (assets/Animations/Player.json) and the referees' signals (assets/Animations/Referee.json).
// Lengths come from the frame counts of the timing table where it gives them; the clips that
// touch the ball bring the hands, the head or the right foot to the ball's offset of the timing
// table at the moment of contact (its reach time times its play speed, in clip time).

#include <vector>

#include "engine/animation/Clip.h"

namespace clipdata {

std::vector<engine::animation::Clip> FootballerClips();
std::vector<engine::animation::Clip> RefereeClips();

}  // namespace clipdata
