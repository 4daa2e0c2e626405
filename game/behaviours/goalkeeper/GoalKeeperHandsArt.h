#pragma once
// The picture of the penalty marker that shows the side the user's keeper will dive to, shared by
// the match scene that loads it and the placeholder-art tool that draws it.

namespace GoalKeeperHandsArt {

inline constexpr const char* Picture = "UI/Match/GoalKeeperHands";

}  // namespace GoalKeeperHandsArt
