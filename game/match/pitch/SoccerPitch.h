#pragma once
// The match controller: the component on the match scene's object "SoccerPitch". When its object
// is created it builds the match (the record, the pitch regions, both teams, the referees, the
// score, the user-control and input entities, the clock, the timers and the pitch entity) and
// enters the first phase. Each rendered frame it turns frame time into logic steps and runs every
// actor of the match in a fixed order; when the clock reports a period over it judges the end of
// the period. It also offers the phases a few match-wide operations: switching the phase, handing
// possession to a side, a keeper gaining the ball, pacing the line updates, and setting the scene
// back for an offside.
//
// The class-wide values are inline so that the start-up can read and set them without linking the
// controller.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/match/framework/PlayingBackSetting.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/PlayerFourPosition.h"

struct CountryTeamProperties;
class MyPlayerBase;

namespace engine {
class MeshVisual;
class Object;
}

class SoccerPitch : public engine::Component {
public:
    static constexpr const char* BallObjectName = "Soccer";
    static constexpr const char* PlayingControlObjectName = "PlayingControlObject";

    // Set once per run by the quality tier.
    static inline bool usingSingerSurface = false;
    // Replays are enabled; also selects the fixed-step loop with the drawing offset. The setting
    // itself sits below the pitch (framework/PlayingBackSetting.h), where the random source reads it.
    static inline bool& enablePlayingBack = PlayingBackSetting::enablePlayingBack;
    static inline bool ShowBackNumber = true;
    static inline bool UseRigidbody = true;
    static inline bool ShowShadow = true;
    // Read when a match is built: the computer drives the blue side too, and no footballer is
    // handed to the user (the match simulator and the tests that do not play the user). The game
    // gives the user the blue side.
    static inline bool ComputerDrivesBothSides = false;
    static inline float FollowBallCameraFieldOfView = 38.0f;
    // Called in every logic step right after both sides have run, for a view of the match from
    // outside (the headless runner's stand trace); none by default.
    static inline std::function<void(const SoccerPitch&)> AfterSidesRan;
    // A replay that runs this long past its per-step recording is given up.
    static constexpr float LongestReplayOverrun = 1.0f;

    SoccerPitch();
    ~SoccerPitch() override;

    // The controller of the running match, or null when no match is built.
    static SoccerPitch* GetInstance() { return instance; }
    // The record of `pitch`'s match, or the process-wide one without a pitch (a side, a footballer
    // or a body built alone, as tests build them).
    static MatchState& RecordOf(SoccerPitch* pitch) {
        return pitch != nullptr ? pitch->m_dMatchState : MatchState::Current();
    }

    SoccerBall* Ball() const { return m_dSoccerPitchData.m_pBall; }
    const Region* PlayingArea() const { return m_dSoccerPitchData.m_pPlayingArea; }
    SoccerTeam* GetRedTeam() const { return m_dSoccerPitchData.m_pRedTeam; }
    SoccerTeam* GetBlueTeam() const { return m_dSoccerPitchData.m_pBlueTeam; }

    // The one way to switch the phase: records the previous and the new phase, then (for a phase
    // of the enumeration) changes the pitch state machine, whose new state's Enter runs at once.
    void ChangePitchState(pitch_state pitchState);
    // Whether the referee may end the period now.
    bool CanBlewWhistleEndMatch();
    // A World Cup knockout match (stage 16, 8, 4 or 2) with the scores level: it goes to extra
    // time, and then to the shoot-out.
    bool IsKnockoutLevel() const;
    // The two sides swap halves.
    void ChangeTeamRegion();
    // A side wins the ball with that footballer; when it is not the side in control, the ball's
    // change of sides is reported to the match's event log.
    void SetControlTeam(team_color team, MyPlayerBase* controlPlayer);
    // A keeper has caught or picked up the ball; a ball won from the other side is reported as for
    // SetControlTeam.
    void GoalKeeperGetTheBall(team_color teamColor, MyPlayerBase* keeper);
    // Arms the ten line timers by the line kind of a side's new controlling player.
    void ResetLineUpdateTime(PlayerFourPosition position);
    // The ball has left play: every footballer back on the ground and standing.
    void DoBallKickOut();
    // A restart begins: the match ball shows again and no body holds one.
    void ResetBallActive();
    // A pass went to a receiver standing offside: flags the offside for that receiver and keeps the
    // scene for setting it back.
    void HasOffsideSaveState(MyPlayerBase* receiver);
    void OffsideResetState();
    // Where the main referee goes for a foul: along the fouler's line of the pitch to near the
    // edge of the screen, at most MaxJudgerSearchSteps steps of JudgerSearchStep metres.
    engine::Vector3 GetMainJudgerPosition() const;
    // Stores the present positions of all footballers and referees as their logic positions.
    void SavePlayerRealPos();

    // Replay requests of the phases, served at the start of the next logic step. The kept
    // snapshots and the recorded entries go (not while a replay runs: it reads them); a snapshot
    // is taken (none during a replay); a replay starts (the pad and HUD give way to the replay
    // overlay); a replay ends (the overlay gives way to what was showing before it; once asked,
    // asking again does nothing).
    void ClearAllCurrentFrameData();
    void ShouldSaveCurrentFrameData() { m_dMatchState.pitchReplay.shouldSaveFrameDate = true; }
    void ShouldResumeCurrentFrameData();
    void GiveUpPlayBack();
    // Whether a snapshot is kept that a replay could start from.
    bool HasFrameDataToPlayBack() const;
    // Logic steps run since the match was built.
    int StepsRun() const { return stepsRun_; }

    static constexpr int MaxJudgerSearchSteps = 22;
    static constexpr float JudgerSearchStep = 5.0f;

    // Set in the scene: the single- and the double-surface net, the nets' visuals, and the five
    // shadows switched on with the back numbers.
    std::array<engine::Material, 2> NetSingleAndDoubleSurface;
    engine::MeshVisual* NetLMeshRenderer = nullptr;
    engine::MeshVisual* NetRMeshRenderer = nullptr;
    engine::Object* ballShadow = nullptr;
    engine::Object* NetLShadow = nullptr;
    engine::Object* NetRShadow = nullptr;
    engine::Object* shadow1 = nullptr;
    engine::Object* shadow2 = nullptr;

    // The match's shared values, current while this pitch runs its match.
    MatchState m_dMatchState;
    SoccerPitchData m_dSoccerPitchData;
    // Whether the pad and the HUD were showing when a replay began.
    bool DoubleTouchIsShowing = false;
    bool PlayingUIIsShowing = false;
    // The leftover time of the last frame, by which the bodies are drawn ahead.
    float interpolation = 0.0f;

protected:
    // Builds the match.
    void OnCreated() override;
    // The step loop.
    void OnFrame() override;
    // A frame's physics steps come before its logic steps: they meet the bodies where the logic
    // has them, not where the last frame drew them ahead.
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    bool BuildMatch();
    void SetRegionParameter();
    bool CreateTeams(const CountryTeamProperties& user, const CountryTeamProperties& opponent);
    void CreateReferees();
    void SetKickOffSide();
    void CreateMatchEntities(float matchLength);
    void EnterFirstPhase();
    void DressScene() const;
    void ReleaseMatch();

    void RunLogicStep();
    // Steps 2 and 3 of a logic step with replays enabled: the requests, then the step's entry of
    // the per-step record, played back during a replay and recorded otherwise.
    void ServeSnapshotRequests();
    void SaveCurrentFrameData();
    void ResumeFrameDataPlayBack();
    void GiveUpPlayBackResumeData();
    void PlayBackOrRecordTheStep();
    // The pad and the HUD show again if they showed when the replay began; the overlay goes.
    void ShowWhatTheReplayHid();
    // A new match starts with no replay, no request and nothing kept.
    void ForgetTheReplays();
    void JudgeGameStates();
    void RunWhistleSequence(CurrentGameTimeStage stage);
    void EndPeriodAfterLongWhistle(CurrentGameTimeStage stage);
    // The clock goes to the rest, the match pauses and the sides change ends.
    void PauseForRest(CurrentGameTimeStage rest);
    bool BallHeldInOwnHalf(const engine::Vector3& ballPosition);
    // The side of that colour, or null for another value.
    SoccerTeam* TeamOf(team_color color) const;
    void ReadPlayerRealPos();
    void SaveAndSetPlayerRendPos();
    // Whether the last save drew the bodies ahead of their logic positions (until the first save
    // nothing says they were not): only then are there positions to put back.
    bool bodiesDrawnAhead_ = true;
    // The footballers' capsules move over a logic step (PlayerModel::SetColliderMoveInterval),
    // whose length follows the frame's while replays are off.
    void KeepCollidersOnTheLogicStep();
    float collidersMoveInterval_ = 0.0f;
    // Each footballer and referee with the slot of his logic position, in the order the drawing
    // offset walks them.
    template <class Visit>
    void ForEachBodyAndSlot(Visit visit);

    static inline SoccerPitch* instance = nullptr;

    std::unique_ptr<const Region> playingArea_;
    std::unique_ptr<const Goal> leftGoal_;
    std::unique_ptr<const Goal> rightGoal_;
    std::array<std::unique_ptr<const Region>, 4> exclusionAreas_;
    std::unique_ptr<GoalScoresController> scoreController_;
    std::unique_ptr<MyControlPlayer> controlPlayer_;
    std::unique_ptr<InputEntity> inputEntity_;
    std::unique_ptr<SoccerPitchEntity> pitchEntity_;
    int stepsRun_ = 0;
    // The replay under way: its steps so far, whether it was given up for running past its
    // recording, and whether the live state is back (it ends in that step).
    int replaySteps_ = 0;
    bool replayDiverged_ = false;
    bool liveStateBack_ = false;
};
