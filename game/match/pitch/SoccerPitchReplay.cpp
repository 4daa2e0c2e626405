// The replay requests of the phases. No snapshot is kept yet: the step loop takes the requests off
// without serving them.
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace {

using M = UI_Manage_Message;

bool Showing(const UI_ScreenCreator* creator) { return creator != nullptr && creator->IsShowing(); }

}  // namespace

void SoccerPitch::ClearAllCurrentFrameData() {
    // Nothing is kept to drop.
}

void SoccerPitch::ShouldResumeCurrentFrameData() {
    DoubleTouchIsShowing = Showing(UI_DoubleTouch_Creator::GetInstance());
    PlayingUIIsShowing = Showing(UI_PlayingUI_Creator::GetInstance());
    if (DoubleTouchIsShowing) PitchPresentation::Screen(M::UMM_Hide_UIDoubleTouch, M::UMM_NULL);
    if (PlayingUIIsShowing) PitchPresentation::Screen(M::UMM_Hide_UIPlaying, M::UMM_NULL);
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_PlayingBack);
    shouldResumeFrameDate = true;
}

void SoccerPitch::GiveUpPlayBack() {
    PitchPresentation::Fade(0.5f);
    PitchPresentation::Screen(M::UMM_Hide_PlayingBack, M::UMM_NULL);
    if (DoubleTouchIsShowing) PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIDoubleTouch);
    if (PlayingUIIsShowing) PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIPlaying);
    PitchPresentation::HideArrow(*this);
    shouldGiveUpResumFrameData = true;
}
