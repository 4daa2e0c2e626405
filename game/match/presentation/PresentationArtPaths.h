#pragma once
// Resource paths of the match presentation's pictures, shared by the scene that loads them and
// the placeholder-art tool that draws them.

namespace PresentationArtPaths {

// Black at half opacity: the fade overlay.
inline constexpr const char* BlackBackground = "UI/Match/BlackBackground";
// Ground arrows (pointing along the picture's top), for a normal pace and a sprint.
inline constexpr const char* Arrow = "Texture/Match/Arrow";
inline constexpr const char* ArrowSprint = "Texture/Match/ArrowSprint";
// The line badges, by PlayerFourPosition.
inline constexpr const char* Badges[4] = {"UI/Match/BadgeForward", "UI/Match/BadgeHalfback", "UI/Match/BadgeRearguard",
                                          "UI/Match/BadgeGoalKeeper"};
inline constexpr const char* NameBackground = "UI/Match/NameBackground";
inline constexpr const char* NamePointer = "UI/Match/NamePointer";
inline constexpr const char* PassBar = "UI/Match/PassBar";
inline constexpr const char* PassBarFrame = "UI/Match/PassBarFrame";
inline constexpr const char* OffsideLine = "Texture/Match/OffsideLine";
inline constexpr const char* MiniMap = "UI/Match/MiniMap";
inline constexpr const char* MiniMapBlue = "UI/Match/MiniMapBlue";
inline constexpr const char* MiniMapRed = "UI/Match/MiniMapRed";
inline constexpr const char* MiniMapBall = "UI/Match/MiniMapBall";

}  // namespace PresentationArtPaths
