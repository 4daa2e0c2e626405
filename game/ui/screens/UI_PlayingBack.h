#pragma once
// The instant replay's overlay: a marker that blinks on real time (shown 0.8 s, hidden 0.3 s, so
// it blinks at any time scale), and, once the replay has run 1 s, the skip: the back key, the
// remote's A or B on a TV box, or elsewhere a touch that ends. Skipping gives the replay up
// through the match, which hides this overlay.

#include "game/match/framework/FlexibleRealTimeController.h"
#include "game/ui/framework/UIScreen.h"

class UI_PlayingBack : public UIScreenPattern<UI_PlayingBack> {
public:
    static constexpr float kFirstBlink = 0.5f;
    static constexpr float kShownTime = 0.8f;
    static constexpr float kHiddenTime = 0.3f;
    static constexpr float kSkipDelay = 1.0f;

    // Set in the template.
    engine::Object* guiPoint = nullptr;

    FlexibleRealTimeController timeRegulator;
    FlexibleRealTimeController giveUpPlayBackTime;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool SkipAsked() const;
};
