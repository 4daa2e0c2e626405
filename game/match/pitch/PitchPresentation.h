#pragma once
// What the phases ask of the match's presentation: fades, camera set-ups, sounds, screens, the
// controlled player's markers and the offside line. Every presentation object may be missing
// (a match run without it); a request to a missing one is dropped. Whistles are reported to the
// match's event log.

#include "game/match/presentation/AudioType.h"
#include "game/match/presentation/CameraState.h"
#include "game/ui/framework/ScreenMessageContent.h"
#include "game/ui/framework/UI_Manage_Message.h"

class PlayingControlObject;
class SoccerPitch;

class PitchPresentation {
public:
    // The black background fades in and out again over `time` seconds.
    static void Fade(float time);
    static void Camera(CameraState state);
    static void Sound(AudioType sound);
    static void StopAllSounds();
    // A request to the screen manager; the shown screen gets what the message carries.
    static void Screen(UI_Manage_Message hide, UI_Manage_Message show, const ScreenMessageContent& content = {});
    // Hides the touch pad and the HUD through their creators.
    static void HidePadAndHud();
    // Whether the arrow, the name label and the pass bar of the controlled player may show.
    static void MarkerSwitches(SoccerPitch& pitch, bool arrow, bool name, bool passBar);
    // The controlled player's markers, or null.
    static PlayingControlObject* Markers(const SoccerPitch& pitch);
    static void HideArrow(const SoccerPitch& pitch);
    static void ShowOffsideLine(float z);
    static void HideOffsideLine();
};
