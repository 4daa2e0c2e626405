#pragma once
// One whole-match snapshot: a copy of every record of the match, each made by its own copy form,
// with the few values that live on scene objects (positions, rotations, activity, clips) and the
// lengths of the recorded lists. It is a plain value: restoring it copies the records back out
// and leaves the snapshot as it was, so restoring it again gives the same match.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/control/input/InputEntityData.h"
#include "game/control/states/MyControlePlayerData.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchSnapshotValues.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/pitch/SoccerPitchEntityData.h"
#include "game/match/presentation/MainCameraData.h"
#include "game/match/replay/InputAndRandomInfo.h"
#include "game/player/AnimationType.h"
#include "game/player/MyPlayerBaseData.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeamData.h"
#include "game/team/SoccerTeamEntityData.h"

class MyPlayerBase;
class SoccerPitch;

// The ball object: shown or not, and where and how fast it goes.
struct ObjectSoccerInfo {
    bool isActive = false;
    engine::Vector3 position;
    engine::Vector3 velocity;
};

struct ObjectMainCameraInfo {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float filedOfView = 0.0f;
};

// A footballer or referee: his body's object, his clips and his two records.
struct ObjectPlayerInfo {
    // Whether the body's object is active (a footballer sent off, the main referee off the pitch).
    bool isActive = false;
    // Whether the ball in the body's hands shows (footballers only).
    bool isBallActive = false;
    engine::Vector3 position;
    engine::Quaternion rotation;
    // The playing clip, and the head look mixed over it.
    std::string animationName;
    animation_type aniType{};
    float animationTime = 0.0f;
    animation_type MixAniType{};
    float MixAniTime = 0.0f;
    PlayerData playerData;
    MyPlayerBaseData myPlayerBaseData;
    // The entity itself, shared.
    MyPlayerBase* player = nullptr;
};

class EachFrameData {
public:
    // Takes the snapshot of the match the controller runs.
    explicit EachFrameData(SoccerPitch& pitch);
    // Puts the match back as it was when the snapshot was taken: the records first, the bodies
    // after them, the read positions of the recorded lists last.
    void ResumeFrameData(SoccerPitch& pitch) const;
    // The memory the snapshot holds: its records and bodies (the small lists inside the side's
    // records are not counted).
    size_t Bytes() const;

    MatchSnapshotValues m_dMatchState;
    SoccerPitchData m_dSoccerPitchData;
    SoccerPitchEntityData m_dSoccerPitchEntityData;
    InputEntityData m_dInputEntityData;
    SoccerBallData m_dSoccerBallData;
    ObjectSoccerInfo m_dObjectSoccer;
    MainCameraData m_dMainCameraData;
    ObjectMainCameraInfo m_dObjectMainCameraInfo;
    MyControlePlayerData m_dMyControlPlayerData;
    SoccerTeamData m_dRedTeamData;
    SoccerTeamData m_dBlueTeamData;
    SoccerTeamEntityData m_dRedTeamEntityData;
    SoccerTeamEntityData m_dBlueTeamEntityData;
    std::vector<ObjectPlayerInfo> m_dBlueTeamPlayers;
    std::vector<ObjectPlayerInfo> m_dRedTeamPlayers;
    // The referees in the order main, top, down; one that could not be made is left out.
    std::vector<ObjectPlayerInfo> m_dJudgersPlayers;
    InputAndRandomInfo m_dInputAndRandomInfo;
};
