#include "game/team/SoccerTeamData.h"

#include "game/team/SoccerTeam.h"
#include "game/team/SupportSpotCalculator.h"

SoccerTeamData SoccerTeamData::Snapshot() const {
    SoccerTeamData copy = *this;
    if (m_pSupportSpotCalc != nullptr) copy.m_pSupportSpotCalc = std::make_shared<SupportSpotCalculator>(*m_pSupportSpotCalc);
    copy.ZOffsidePos_NotStatic = ZOffsidePos;
    copy.attackLineState_NotStatic = attackLineState;
    copy.ShootTarget_NotStatic = SoccerTeam::ShootTarget;
    copy.GameDifficulty_NotStatic = GameDifficulty;
    return copy;
}

void SoccerTeamData::ResumeStateAndStaticData() const {
    ZOffsidePos = ZOffsidePos_NotStatic;
    attackLineState = attackLineState_NotStatic;
    SoccerTeam::ShootTarget = ShootTarget_NotStatic;
    GameDifficulty = GameDifficulty_NotStatic;
}
