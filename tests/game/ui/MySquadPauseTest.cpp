// My Squad opened from the pause screen of a built match: no formation chooser and no Training,
// the changed line-up played by the blue side on Next, the pause screen back with the match still
// stopped, and a player sent off in the match kept off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "tests/game/ui/MatchShellFixture.h"
#include "tests/game/ui/SquadFixture.h"

namespace {

using W = ChooseWhitchButton;

class MySquadPauseTest : public MatchShellTest {
protected:
    // The squad is stored before the base class sets the match up, so that the blue side lines up
    // from it. The team pointer can be fetched only afterwards, since the pitch comes from the
    // base. Starter slot i holds player i + 1: slot 2 is player 3.
    void SetUp() override {
        squadtest::StoreSquad(GM_Club);
        MatchShellTest::SetUp();
        blue = pitch->GetBlueTeam();
    }

    // The reference is good only until Next(), after which GetInstance() is null. Each visit
    // therefore opens the screen again and keeps its own reference.
    UI_MySquad& OpenFromThePause() {
        UI_PlayingUI::PauseTheMatch();
        RunFrames(1);
        EXPECT_TRUE(Tap("UI_GamePause/objectNormal/bt_Squad"));
        RunFrames(2);
        return *UI_MySquad::GetInstance();
    }
    std::vector<int> Playing() const {
        std::vector<int> ids;
        for (const MyPlayerBase* member : blue->GetMembers()) ids.push_back(member->m_dMyPlayerBaseData.m_PlayerInfo.playerID);
        return ids;
    }
    bool Plays(int id) const {
        const std::vector<int> ids = Playing();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Looks a member up by the id he carries now. To follow one slot through an exchange, take the
    // pointer before Next(), because afterwards the same id may lead to another member.
    MyPlayerBase* MemberPlaying(int id) const {
        for (MyPlayerBase* member : blue->GetMembers())
            if (member->m_dMyPlayerBaseData.m_PlayerInfo.playerID == id) return member;
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, so the calling test runs on to its own checks.
    void Next() { ASSERT_TRUE(Tap("UI_MySquad/bt_Next")); }

    SoccerTeam* blue = nullptr;
};

TEST_F(MySquadPauseTest, NextBringsTheChangesIntoTheMatchAndShowsThePauseScreenStillStopped) {
    UI_MySquad& screen = OpenFromThePause();
    EXPECT_FALSE(screen.bt_ChooseSquad->Owner().ActiveSelf());
    EXPECT_FALSE(screen.objectTranning->ActiveSelf());
    // Both pointers are taken while the slots still carry ids 3 and 6. Reading new data through
    // them later shows that the members were changed in place and not replaced.
    MyPlayerBase* slot2 = MemberPlaying(3);
    MyPlayerBase* slot5 = MemberPlaying(6);
    ASSERT_TRUE(slot2 != nullptr && slot5 != nullptr);
    const int subID = screen.uiMySquadSubstuteList->Row(0)->ID;
    // Players 3 and 10 trade slots, so both stay on the pitch. The next call sends player 6 to the
    // bench, which is why he alone must be gone after Next.
    screen.ChangePlayer(W::Starting, 2, W::Starting, 9);
    screen.ChangePlayer(W::Substutates, 0, W::Starting, 5);
    Next();
    EXPECT_EQ(slot2->m_dMyPlayerBaseData.m_PlayerInfo.playerID, 10) << "in place";
    EXPECT_EQ(slot2->m_dMyPlayerBaseData.m_PlayerInfo.playerName, "Player 10");
    EXPECT_EQ(slot5->m_dMyPlayerBaseData.m_PlayerInfo.playerID, subID);
    EXPECT_TRUE(Plays(3));
    EXPECT_FALSE(Plays(6));
    EXPECT_EQ(UI_MySquad::GetInstance(), nullptr);
    EXPECT_TRUE(Tappable("UI_GamePause/objectNormal/bt_resume"));
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
}

TEST_F(MySquadPauseTest, ASentOffStartersSlotIsSkippedLaterChangesApplyAndHeNeverComesBack) {
    MyPlayerBase* sentOff = MemberPlaying(5);
    ASSERT_NE(sentOff, nullptr);
    // He leaves the pitch before the screen opens, while the stored line-up still has him in slot
    // 4.
    blue->FoulDeletePlayer(sentOff);
    UI_MySquad& first = OpenFromThePause();
    const int subID = first.uiMySquadSubstuteList->Row(0)->ID;
    // The substitute takes slot 4 in the record, but no member on the pitch stands for that slot.
    // The exchange made after it must still get through.
    first.ChangePlayer(W::Substutates, 0, W::Starting, 4);
    first.ChangePlayer(W::Starting, 2, W::Starting, 9);
    Next();
    EXPECT_FALSE(Plays(subID)) << "the sent-off player's slot stays empty";
    EXPECT_TRUE(MemberPlaying(10) != nullptr && MemberPlaying(3) != nullptr) << "the other change applies";

    UI_MySquad& second = OpenFromThePause();
    // The first visit left slot 6 alone, so player 7 is still found there. Exchanging slots 6 and
    // 7 must give this member id 8.
    MyPlayerBase* slot6 = MemberPlaying(7);
    second.ChangePlayer(W::Starting, 6, W::Starting, 7);
    // The first visit's exchange put player 5 on the bench. His row is searched for because the
    // rows' order is not assumed, and the bound keeps a failed search from being used as an index.
    int row = 0;
    while (row < UI_MySquad_SubstuteList::kSubstitutes && second.uiMySquadSubstuteList->Row(row)->ID != 5) ++row;
    ASSERT_LT(row, UI_MySquad_SubstuteList::kSubstitutes) << "the sent-off player sits on the bench";
    // Copied after the exchange of slots 6 and 7, so that the comparison covers only the refused
    // one.
    const CountryTeamProperties before = squadtest::Stored(GM_Club);
    second.ChangePlayer(W::Substutates, row, W::Starting, 8);
    EXPECT_EQ(squadtest::Stored(GM_Club).teammatesStarting, before.teammatesStarting) << "he cannot come back";
    Next();
    EXPECT_EQ(slot6->m_dMyPlayerBaseData.m_PlayerInfo.playerID, 8) << "a second visit's change applies";
    EXPECT_FALSE(Plays(5));
}

}  // namespace
