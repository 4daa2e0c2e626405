#pragma once
// The host of the desktop build: a device without a host activity (no TV, no adverts, no billing,
// nothing reported back), except that its server clock is the machine's real UTC clock. Played
// as a TV box (with keys or a game pad instead of the mouse) it answers that it is a TV.

#include "engine/host/AnsweringHost.h"

namespace engine {

class DesktopHost : public AnsweringHost {
public:
    explicit DesktopHost(bool tvMode = false) : AnsweringHost(AnswersFor(tvMode)) {}

    int64_t ServerTimeSeconds() override;

private:
    static constexpr HostAnswers AnswersFor(bool tvMode) {
        HostAnswers answers = HostAnswers::WithoutActivity();
        answers.tvMode = tvMode;
        return answers;
    }
};

}  // namespace engine
