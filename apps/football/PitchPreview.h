#pragma once
// What the game shows until its own scenes exist: the pitch with its markings and goals, the
// ball on the centre spot, both teams lined up in their halves and the three referees, seen from
// a camera high above one touchline, with the crowd's noise.

namespace football {

void BuildPitchPreview();

}  // namespace football
