/*
 * Runs the game on the headless backend for a set number of frames and reports how far it came.
 * RunHeadless queues the taps frame by frame, then fills the summary from the scene, the screens
 * and the match while the loop and launch are still alive. Describe works from that summary alone.
 */
#include "apps/football/HeadlessRun.h"

#include <cstdio>

#include "apps/football/GameLaunch.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/UI_Manage.h"

namespace football {

namespace {

// What the match of the run has come to, when one was built.
void SummariseMatch(HeadlessSummary& summary) {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    // Without a pitch the summary keeps matchBuilt false, which lets Describe tell a run with no
    // match from a match at 0:0.
    if (pitch == nullptr) return;
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;
    summary.matchBuilt = true;
    summary.clockStage = static_cast<int>(match.gameTimeControl.currentGameTimeStage);
    summary.blueGoals = match.m_pScoreController->GetBlueTeamScores();
    summary.redGoals = match.m_pScoreController->GetRedTeamScores();
    summary.logicSteps = pitch->StepsRun();
}

}  // namespace

HeadlessSummary RunHeadless(const PlayOptions& options) {
    // Comes before the backend and the launch are made, so that the seed already holds for
    // whatever they do.
    if (options.seed) engine::HeadlessBackend::MakeReproducible(*options.seed);
    engine::HeadlessBackend backend(options.frameLength);
    engine::MainLoop loop(backend);
    const GameLaunch launch(options);

    HeadlessSummary summary;
    ScreenTaps taps(options.taps);
    for (int frame = 1; frame <= options.HeadlessFrames(); ++frame) {
        taps.QueueFrame(frame, backend.ScriptedInput());
        // The frame on which the game quits is not counted: if frame 10 returns false, the summary
        // says 9.
        if (!loop.RunFrame()) break;
        ++summary.frames;
    }
    taps.WarnOfTapsAfter(summary.frames);
    summary.virtualSeconds = engine::Time::RealTimeSinceStartup();
    summary.objects = engine::Scene::ObjectCount();
    summary.scene = engine::SceneManager::ActiveSceneName();
    if (const UI_Manage* screens = UI_Manage::GetInstance()) summary.screens = screens->ShowingScreens();
    SummariseMatch(summary);
    return summary;
}

std::string Describe(const HeadlessSummary& summary) {
    std::string screens;
    for (const std::string& screen : summary.screens) screens += (screens.empty() ? "" : ", ") + screen;
    char text[300];
    const int length =
        std::snprintf(text, sizeof text, "ran %d frames headless: %.3f s of virtual time, scene \"%s\" with %zu objects",
                      summary.frames, summary.virtualSeconds, summary.scene.c_str(), summary.objects);
    // snprintf returns the length the full text would have had, so a long scene name can give 300
    // or more. The match part is then left out, as its offset would lie past the end of the
    // buffer.
    if (summary.matchBuilt && length > 0 && static_cast<size_t>(length) < sizeof text) {
        std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                      "; match: clock stage %d, score %d:%d, %d logic steps", summary.clockStage, summary.blueGoals,
                      summary.redGoals, summary.logicSteps);
    }
    // The screens are joined outside the fixed buffer, so a long list of them is not cut off.
    return text + std::string("; screens showing: ") + (screens.empty() ? "none" : screens);
}

}  // namespace football
