// Building a side from the mode's stored line-up, its kit and numbers, its tuning constants, and
// the snapshot of its record.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/render/MeshVisual.h"
#include "game/data/GameData.h"
#include "game/data/ResourcesName.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameParam.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SupportSpotCalculator.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/player/StoredPlayers.h"

namespace {

using engine::Vector3;

// Team 1 wears 29 in slot 8 and 30 in slot 10, team 2 wears 1 in slot 6.
constexpr int kRed = 1;
// The ids also index the flag name tables and form the hundreds of the player ids: 100 to 110 for
// red, 200 to 210 for blue.
constexpr int kBlue = 2;

// The part must carry a MeshVisual, since the pointer is used without a check.
const engine::Material& MaterialOf(const engine::Object* part) { return part->Get<engine::MeshVisual>()->GetMaterial(); }

// A part without a texture yields an empty path, so the comparison fails with a readable message
// where a null pointer would end the run.
std::string TextureOf(const engine::Object* part) {
    const engine::TexturePtr& texture = MaterialOf(part).mainTexture;
    return texture != nullptr ? texture->Path() : "";
}

// Lineup makes a team record with a chosen formation, and StoreMatch writes it under the keys of
// one game mode. Both have to happen before LoadMatch, which builds the sides from what is stored.
// The tests then read the built sides, mostly through m_dSoccerTeamData.
class SoccerTeamSetUpTest : public MatchTest {
protected:
    static CountryTeamProperties Lineup(int team, int formation) {
        CountryTeamProperties record = Record(team);
        record.teamSquad = formation;
        return record;
    }
    // Stores the opponent's initial record and the user's current record of the mode, with the
    // formations given, and the kits 1 (red) and 2 (blue).
    static void StoreMatch(GameMode mode, int redFormation, int blueFormation) {
        // The mode is stored as well, because it decides which of the keys below the match reads.
        GameData::SaveCurrentSelectWhichGameMode(mode);
        const std::string red = engine::json::Write(Lineup(kRed, redFormation));
        const std::string blue = engine::json::Write(Lineup(kBlue, blueFormation));
        switch (mode) {
            case GM_Country:
                GameData::SaveTeamsCountryInitialData(kRed, red);
                GameData::SaveCountryOppsTeamNumber(kRed);
                GameData::SaveMyCountryTeamNumber(kBlue);
                GameData::SaveMyCountryTeamCurrentData(blue);
                GameData::SaveCountryOppsTeamClothesNumber(1);
                GameData::SaveCountryMyTeamClothesNumber(2);
                break;
            // Quick play takes the opponent from the same club records as the club mode but has
            // its own keys for the team numbers, the user's line-up and the kits.
            case GM_QuickPlay:
                GameData::SaveTeamsClubInitialData(kRed, red);
                GameData::SaveQucikPlayeOppsTeamNumber(kRed);
                GameData::SaveQuickPlayMyTeamNumber(kBlue);
                GameData::SaveMyQuickPlayTeamCurrentData(blue);
                GameData::SaveQuick_PlayerOppsTeamClothesNumber(1);
                GameData::SaveQuick_PlayerMyTeamClothesNumber(2);
                break;
            default:
                GameData::SaveTeamsClubInitialData(kRed, red);
                GameData::SaveClubOppsTeamNumber(kRed);
                GameData::SaveMyClubTeamNumber(kBlue);
                GameData::SaveMyClubTeamCurrentData(blue);
                GameData::SaveClubOppsTeamClothesNumber(1);
                GameData::SaveClubMyTeamClothesNumber(2);
                break;
        }
    }
};

// Every mode runs through six pairs of formations. Red gets 0 to 5 and blue 6 to 11, so each of
// the twelve is built once per mode.
TEST_F(SoccerTeamSetUpTest, EachModeBuildsBothSidesFromItsStoredLineUpsInEveryFormationWithTheirKits) {
    StorePlayersOfTeams(kBlue, kRed);
    struct Mode {
        GameMode mode;
        // The strings are references to the static tables of ResourcesName, so nothing is copied
        // and they outlive the loop.
        const std::string& folder;
        const std::string& redName;
        const std::string& blueName;
    };
    using R = ResourcesName;
    for (const Mode& m : {Mode{GM_Club, R::ClubTextureDir, R::ClubFlagString[kRed], R::ClubFlagString[kBlue]},
                          Mode{GM_Country, R::CountryTextureDir, R::ForResourceCountryFlagString[kRed],
                               R::ForResourceCountryFlagString[kBlue]},
                          Mode{GM_QuickPlay, R::ClubTextureDir, R::ClubFlagString[kRed], R::ClubFlagString[kBlue]}}) {
        for (int formation = 0; formation < 6; ++formation) {
            // Stored before the match is loaded, and again for each pair, since a built side does
            // not follow later changes of the store.
            StoreMatch(m.mode, formation, formation + 6);
            SoccerPitch* pitch = LoadMatch();
            ASSERT_NE(pitch, nullptr);
            SoccerTeam* red = pitch->GetRedTeam();
            SoccerTeam* blue = pitch->GetBlueTeam();
            // Red is built first.
            EXPECT_LT(red->TeamEntity()->ID(), blue->TeamEntity()->ID());
            struct Side {
                SoccerTeam* team;
                int id;
                int formation;
                const char* object;
                const char* name;
                // The kit path is the mode's folder, the team's flag name and the kit number in
                // one string, ending in 1 for red and 2 for blue as StoreMatch saved them.
                std::string kit;
                // The keeper's jacket comes from a path of its own, which depends on the side and
                // not on the team or the mode.
                const char* keeperKit;
                const char* atlas;
            };
            for (const Side& side :
                 {Side{red, kRed, formation, "RedTeam", "Red", m.folder + m.redName + "1",
                       "Texture/Clothes/GoalKeeper/GK2", "Texture/Number/numberBlack"},
                  Side{blue, kBlue, formation + 6, "BlueTeam", "Blue", m.folder + m.blueName + "2",
                       "Texture/Clothes/GoalKeeper/GK1", "Texture/Number/numberWhite"}}) {
                // The label names side, mode and formation, without which a failure among the 36
                // built sides could not be placed.
                const std::string at = std::string(side.name) + " mode " + std::to_string(m.mode) + " formation " +
                                       std::to_string(side.formation);
                SoccerTeam& team = *side.team;
                const SoccerTeamData& d = team.m_dSoccerTeamData;
                EXPECT_EQ(team.Owner().Name(), side.object) << at;
                EXPECT_EQ(team.Owner().Parent(), &pitch->Owner()) << at;
                EXPECT_EQ(team.Name(), side.name) << at;
                EXPECT_EQ(d.TeamID, side.id) << at;
                EXPECT_EQ(d.m_pTeamFormation, static_cast<team_formation>(side.formation)) << at;
                // Fatal, because the loop below indexes eleven members.
                ASSERT_EQ(team.MemberCount(), 11) << at;
                EXPECT_EQ(d.m_pGoalKeeper, team.GetMembers()[0]) << at;
                for (size_t slot = 0; slot < 11; ++slot) {
                    const MyPlayerBase* member = team.GetMembers()[slot];
                    // Slot 8 of team 1 must hold player 108, so this checks the order of the
                    // line-up as well as its content.
                    EXPECT_EQ(member->m_dMyPlayerBaseData.m_PlayerInfo.playerID, side.id * 100 + static_cast<int>(slot))
                        << at;
                    EXPECT_EQ(member->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex, static_cast<int>(slot));
                    // The role comes from the formation's row and the slot's column of the table,
                    // not from the player's record.
                    EXPECT_EQ(member->Role(),
                              GameParam::GameFormationElevenPeople[static_cast<size_t>(side.formation)][slot])
                        << at << " slot " << slot;
                    // Only slot 0 wears the keeper's jacket, while the number atlas is the same
                    // for all eleven.
                    EXPECT_EQ(TextureOf(member->Body()->jacket), slot == 0 ? side.keeperKit : side.kit) << at;
                    EXPECT_EQ(TextureOf(member->Body()->number), side.atlas) << at;
                    // The ball that is part of the body stays hidden on a newly built player.
                    EXPECT_FALSE(member->Body()->bodyBall->ActiveSelf()) << at;
                }
                // The eleventh slot wears the first slot's face and hair.
                const Player& first = *team.GetMembers()[0]->Body();
                // Slot 10 starts the face and hair tables again at entry 0, so he must look like
                // the keeper in slot 0.
                const Player& eleventh = *team.GetMembers()[10]->Body();
                EXPECT_EQ(TextureOf(eleventh.face), R::TextureFaceString[0]);
                EXPECT_EQ(TextureOf(eleventh.hair), R::TextureHairString[0]);
                EXPECT_EQ(TextureOf(eleventh.face), TextureOf(first.face));
            }
            // The back numbers of the slot's entry in the team's number table, where the atlas
            // draws them: 29 (red slot 8), 30 (red slot 10) and 1 (blue slot 6).
            struct Number {
                SoccerTeam* team;
                size_t slot;
                // The offsets fit a grid of five columns and six rows, each cell 0.2 wide and 1/6
                // high, with the first row at 5/6. Number 29 is column 4 of row 5, so (0.8, 0).
                // Number 1 is column 1 of row 0, so (0.2, 5/6). Number 30 runs past the last cell
                // and starts again at the first, so (0, 5/6).
                engine::Vector2 offset;
            };
            for (const Number& n : {Number{red, 8, {0.8f, 0.0f}}, Number{red, 10, {0.0f, 5.0f / 6.0f}},
                                    Number{blue, 6, {0.2f, 5.0f / 6.0f}}}) {
                const engine::Material& number = MaterialOf(n.team->GetMembers()[n.slot]->Body()->number);
                // Compared with a tolerance, because 0.2 and 5/6 have no exact float value.
                EXPECT_NEAR(number.textureOffset.x, n.offset.x, 1e-6f) << n.slot;
                EXPECT_NEAR(number.textureOffset.y, n.offset.y, 1e-6f) << n.slot;
            }
        }
    }
}

TEST_F(SoccerTeamSetUpTest, TheSideKeepsItsHalfsGoalsAndTheLineGapsOfTheAiTable) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    const SoccerTeamData& red = pitch->GetRedTeam()->m_dSoccerTeamData;
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;
    // Red defends the right goal and attacks the left one. The checks that follow keep its penalty
    // area, its region and the target of its assist figure consistent with that.
    EXPECT_EQ(red.m_pHomeGoal, match.m_pRightGoal);
    EXPECT_EQ(red.m_pOpponentsGoal, match.m_pLeftGoal);
    EXPECT_EQ(red.m_pHomeBigExclusionArea, match.m_pRightBigExclusionArea);
    EXPECT_EQ(red.m_pForcesFigureAssistCal.targetPosition, match.m_pLeftGoal->Center());
    EXPECT_EQ(red.m_pSupportSpotCalc->Region(), team_region::right);
    EXPECT_TRUE(pitch->GetRedTeam()->IsComputerDriven());

    using T = SoccerTeam;
    // Both lists run through the gaps 1_2, 2_3, 3_4 and 4_5 for the back and then again for the
    // front. Keep this order when adding entries, because the expected gap is found by i % 4.
    const float rearguard[] = {T::RearguardAttackBackMinDisatance1_2, T::RearguardAttackBackMinDisatance2_3,
                               T::RearguardAttackBackMinDisatance3_4, T::RearguardAttackBackMinDisatance4_5,
                               T::RearguardAttackFrontMinDisatance1_2, T::RearguardAttackFrontMinDisatance2_3,
                               T::RearguardAttackFrontMinDisatance3_4, T::RearguardAttackFrontMinDisatance4_5};
    // Forwards come first and halfbacks second, in the same rhythm of four, since both lines share
    // one set of gaps.
    const float others[] = {T::ForwardAttackBackMinDisatance1_2,   T::ForwardAttackBackMinDisatance2_3,
                            T::ForwardAttackBackMinDisatance3_4,   T::ForwardAttackBackMinDisatance4_5,
                            T::ForwardAttackFrontMinDisatance1_2,  T::ForwardAttackFrontMinDisatance2_3,
                            T::ForwardAttackFrontMinDisatance3_4,  T::ForwardAttackFrontMinDisatance4_5,
                            T::HalfbackAttackBackMinDisatance1_2,  T::HalfbackAttackBackMinDisatance2_3,
                            T::HalfbackAttackBackMinDisatance3_4,  T::HalfbackAttackBackMinDisatance4_5,
                            T::HalfbackAttackFrontMinDisatance1_2, T::HalfbackAttackFrontMinDisatance2_3,
                            T::HalfbackAttackFrontMinDisatance3_4, T::HalfbackAttackFrontMinDisatance4_5};
    // The rearguard's gaps grow by 0.8 from 4.8, the other lines' by 1 from 4.
    const float rearguardGaps[] = {4.8f, 5.6f, 6.4f, 7.2f};
    const float otherGaps[] = {4.0f, 5.0f, 6.0f, 7.0f};
    // Entry 5 is the front gap 2_3, and 5 % 4 = 1 picks 5.6.
    for (size_t i = 0; i < std::size(rearguard); ++i) EXPECT_FLOAT_EQ(rearguard[i], rearguardGaps[i % 4]) << i;
    for (size_t i = 0; i < std::size(others); ++i) EXPECT_FLOAT_EQ(others[i], otherGaps[i % 4]) << i;
}

// A snapshot, put back after the live record and the class-wide values moved on, gives back every
// field; its support spots, path search, timer, path and attack values are its own.
TEST_F(SoccerTeamSetUpTest, ASnapshotRestoredAfterLiveChangesGivesBackEveryFieldAndTheClassWideValues) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    SoccerTeam& team = *pitch->GetBlueTeam();
    SoccerTeamData& live = team.m_dSoccerTeamData;
    // A copy of the list, since the send-off below shortens the live one.
    const std::vector<MyPlayerBase*> members = live.m_pPlayers;
    // From here on the fields get values that a newly loaded side would be unlikely to show, so a
    // field missing from the snapshot cannot pass by chance.
    team.SetIsServeTeam(true);
    live.m_pPlayersNotInRightRow = {members[3]};
    live.m_pPlayersNotInRightPosRunOff = {members[4]};
    live.m_dHasChangePlayerNum[2] = true;
    live.m_pOppsPlayersInDangerousRegion = {team.GetOpponents()->GetMembers()[9]};
    live.m_pPlayersDefendOppsInDangerousRegion = {members[2]};
    live.m_pPlayerStealing = members[5];
    live.m_pSupportingPlayer = members[7];
    live.m_dPlayersLines[3] = -12.5f;
    live.m_pCurrentTeamState = team_state::attacking;
    live.m_pGoalKeeperGetTheBall = true;
    // Two points, so that the live path can step on to the next node later while the snapshot
    // stays at the first.
    live.m_pFigureFindWayPathFollowing.SetPath({Vector3{1.0f, 0.0f, 2.0f}, Vector3{3.0f, 0.0f, 4.0f}});
    live.m_dAttackTempParam.AttackLine2AddDistance = 6.0f;
    live.positions[4] = {7.0f, 0.0f, 8.0f};
    live.animationName[4] = "run";
    live.animationTime[4] = 0.25f;

    // Taken with Snapshot and not by plain copying, because some members have to be separate
    // objects, as the next check shows for the support spots.
    const SoccerTeamData snapshot = live.Snapshot();
    EXPECT_NE(snapshot.m_pSupportSpotCalc, live.m_pSupportSpotCalc);
    // The separate calculator must still serve the same half of the pitch.
    EXPECT_EQ(snapshot.m_pSupportSpotCalc->Region(), live.m_pSupportSpotCalc->Region());

    // The live play moves on.
    team.FoulDeletePlayer(members[6]);
    team.SetIsServeTeam(false);
    // The server is named only after the snapshot, so restoring has to bring back none.
    team.SetServer(3);
    live.m_pTeamRegion = team_region::right;
    live.m_dPlayersLines[3] = 20.0f;
    live.m_pCurrentTeamState = team_state::defending;
    live.m_pPlayersNotInRightRow.clear();
    live.m_pPlayersDefendOppsInDangerousRegion.clear();
    live.m_dHasChangePlayerNum[2] = false;
    live.m_pPlayerStealing = nullptr;
    live.m_pSupportingPlayer = nullptr;
    live.m_pGoalKeeperGetTheBall = false;
    // Gives the live figure another target. If the snapshot shared it, the goal's centre would be
    // lost.
    live.m_pForcesFigureAssistCal.CalculateH({5.0f, 0.0f, 5.0f});
    // Timer and path are changed through their own methods, which would reach the snapshot too if
    // it did not hold its own.
    live.m_pFigureFindWayUpdateTime.DisableRegulator();
    live.m_pFigureFindWayPathFollowing.SetNextNode();
    live.m_dAttackTempParam.AttackLine2AddDistance = -1.0f;
    live.positions[4] = Vector3::zero();
    live.animationName[4] = "idle";
    live.TeamInfo.teammatesStarting[5] = 999;

    // The replay puts it back.
    live = snapshot;
    EXPECT_EQ(live.m_pPlayers, members);
    EXPECT_EQ(live.m_pLinesPeople[1].size() + live.m_pLinesPeople[2].size() + live.m_pLinesPeople[3].size() +
                  live.m_pLinesPeople[4].size() + live.m_pLinesPeople[5].size(),
              10u);
    EXPECT_EQ(live.m_pPlayersNotInRightRow, std::vector<MyPlayerBase*>{members[3]});
    EXPECT_EQ(live.m_pPlayersNotInRightPosRunOff, std::vector<MyPlayerBase*>{members[4]});
    EXPECT_TRUE(live.m_dHasChangePlayerNum[2]);
    EXPECT_EQ(live.m_pPlayersDefendOppsInDangerousRegion, std::vector<MyPlayerBase*>{members[2]});
    EXPECT_EQ(live.m_pPlayerStealing, members[5]);
    EXPECT_EQ(live.m_pSupportingPlayer, members[7]);
    // The test never sets the receiver and the controller. The loaded match gives members 9 and 10
    // these roles, and the snapshot must carry them.
    EXPECT_EQ(live.m_pReceivingPlayer, members[9]);
    EXPECT_EQ(live.m_pControllingPlayer, members[10]);
    EXPECT_TRUE(live.isServeTeam);
    EXPECT_EQ(live.teamServer, nullptr);
    EXPECT_EQ(live.m_pTeamRegion, team_region::left);
    EXPECT_FLOAT_EQ(live.m_dPlayersLines[3], -12.5f);
    EXPECT_EQ(live.m_pCurrentTeamState, team_state::attacking);
    EXPECT_TRUE(live.m_pGoalKeeperGetTheBall);
    EXPECT_EQ(live.m_pForcesFigureAssistCal.targetPosition, team.GetOpponents()->HomeGoal()->Center());
    // The logic clock is moved on by hand so that the restored timer can run out. The live one had
    // been disabled, and that must not have stuck.
    MatchState::Current().clock.LogicTime += 3.0f;
    EXPECT_TRUE(live.m_pFigureFindWayUpdateTime.IsTimeEnd());
    // Back on the first node, although the live path had stepped on.
    EXPECT_EQ(live.m_pFigureFindWayPathFollowing.currentNode, 0);
    EXPECT_EQ(live.m_pFigureFindWayPathFollowing.pathList.size(), 2u);
    EXPECT_FLOAT_EQ(live.m_dAttackTempParam.AttackLine2AddDistance, 6.0f);
    EXPECT_EQ(live.positions[4], (Vector3{7.0f, 0.0f, 8.0f}));
    EXPECT_EQ(live.animationName[4], "run");
    EXPECT_FLOAT_EQ(live.animationTime[4], 0.25f);
    // The line-up is part of the record, so 305 replaces the 999 written after the snapshot.
    EXPECT_EQ(live.TeamInfo.teammatesStarting[5], kUserTeam * 100 + 5);
    // The keeper, the entity and the opponents are the same objects as before: the record points
    // at them and does not duplicate them.
    EXPECT_EQ(live.m_pGoalKeeper, members[0]);
    EXPECT_EQ(live.m_pTeamEntity, team.TeamEntity());
    EXPECT_EQ(live.m_pOpponents, team.GetOpponents());
}

// The difficulty is read when the match is built and again whenever it resumes from a pause, not
// while it plays.
TEST_F(SoccerTeamSetUpTest, TheDifficultyIsReadAtTheBuildAndAtEachResume) {
    // Stored before LoadMatch, since that is when the side first reads it.
    GameData::SaveSettingDifficultyLevel(1);
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    const SoccerTeam& red = *pitch->GetRedTeam();
    EXPECT_EQ(red.GetGameDifficulty(), 1);
    // From here the store says 0 while the side must keep 1 until the match resumes.
    GameData::SaveSettingDifficultyLevel(0);
    EXPECT_EQ(red.GetGameDifficulty(), 1);
    // Entering the pause is not enough: the value is still 1 here, and only the change back to
    // playing takes the new one.
    pitch->ChangePitchState(pitch_state::GamePause);
    EXPECT_EQ(red.GetGameDifficulty(), 1);
    pitch->ChangePitchState(pitch_state::GamePlaying);
    EXPECT_EQ(red.GetGameDifficulty(), 0);
}

}  // namespace
