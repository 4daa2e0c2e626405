#include "game/match/presentation/LittlePitchCtrl.h"

#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

using engine::Vector3;

class MiniMapTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        hud = engine::Scene::CreateObject("HUD")->Add<UI_PlayingUI_Creator>();
    }

    engine::Object& Map() const { return *engine::Scene::Find(UI_PlayingUI_Creator::MiniMapObjectName); }
    LittlePitchCtrl& Control() const { return *Map().Get<LittlePitchCtrl>(); }
    Vector3 Marker(const char* name) const { return Map().FindChild(name)->GetTransform().LocalPosition(); }
    SoccerTeam& Blue() const { return *pitch->GetBlueTeam(); }

    UI_PlayingUI_Creator* hud = nullptr;
};

TEST_F(MiniMapTest, TheHudShowsTheMapByTheRadarSettingAndHidesItWithItself) {
    GameData::SaveSettingRADAR(false);
    hud->Show();
    EXPECT_EQ(engine::Scene::Find(UI_PlayingUI_Creator::MiniMapObjectName), nullptr);
    GameData::SaveSettingRADAR(true);
    hud->Show();
    EXPECT_TRUE(Map().ActiveSelf());
    hud->Hide();
    EXPECT_FALSE(Map().ActiveSelf());
    GameData::SaveSettingRADAR(false);
    hud->Show();
    EXPECT_FALSE(Map().ActiveSelf());
}

// The pitch's length runs along the map's x, its x reversed along the map's y: the near
// touchline (positive x) is at the bottom.
TEST_F(MiniMapTest, MarkersStandWherePlayersAndBallAreScaledToTheMap) {
    hud->Show();
    Blue().GetMembers()[0]->Body()->SetPosition({34.06583f, 0.0f, 52.55745f});
    pitch->GetRedTeam()->GetMembers()[4]->Body()->SetPosition({-34.06583f / 2.0f, 0.0f, 0.0f});
    HoldBallAt(*pitch, {-34.06583f, 0.1f, -52.55745f});
    RunFrames(1);
    ExpectNear(Marker("blue0"), {2.5f, -1.48f, 5.0f}, 1e-5f);
    ExpectNear(Marker("red4"), {0.0f, 0.74f, 5.0f}, 1e-4f);
    ExpectNear(Marker("ball"), {-2.5f, 1.48f, LittlePitchCtrl::BallMarkerZ}, 1e-5f);
    EXPECT_NEAR(Control().xRatio, 2.5f / 52.55745f, 1e-7f);
}

// The lists are read through the teams each frame: a side record put back by a replay and a
// send-off after it both reach the map, whose spare marker waits out of view.
TEST_F(MiniMapTest, ASideShortOfAPlayerLeavesItsLastMarkerOutOfViewAlsoAfterAReplay) {
    hud->Show();
    RunFrames(1);
    EXPECT_NE(Marker("blue10").x, LittlePitchCtrl::OutOfViewX);
    const SoccerTeamData kept = Blue().m_dSoccerTeamData;
    Blue().FoulDeletePlayer(Blue().GetMembers()[3]);
    RunFrames(1);
    EXPECT_EQ(Marker("blue10").x, LittlePitchCtrl::OutOfViewX);

    Blue().m_dSoccerTeamData = kept;
    Blue().GetMembers()[3]->Body()->Owner().SetActive(true);
    RunFrames(1);
    EXPECT_NE(Marker("blue10").x, LittlePitchCtrl::OutOfViewX);
    Blue().FoulDeletePlayer(Blue().GetMembers()[5]);
    RunFrames(1);
    EXPECT_EQ(Marker("blue10").x, LittlePitchCtrl::OutOfViewX);
    const MyPlayerBase* last = Blue().GetMembers()[9];
    ExpectNear(Marker("blue9"), {last->Pos().z * Control().xRatio, -last->Pos().x * Control().yRatio, 5.0f}, 1e-5f);
}

}  // namespace
