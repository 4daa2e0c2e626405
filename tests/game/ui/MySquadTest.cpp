// The My Squad screen opened from the kit screen: the drag between slots and from the bench, the
// touches that store nothing, the ratings, the comparison panel, the formation chooser, the
// tutorial, and Back and Next by caller.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFrame.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/SquadData.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MySquadPictures.h"
#include "game/ui/screens/MySquadRecord.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "engine/render/DrawList.h"
#include "game/ui/screens/UI_MySquad_ShowPlayerVS.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/LongNames.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/SquadFixture.h"

namespace {

using M = UI_Manage_Message;
using P = engine::TouchPhase;
using engine::Vector2;
using Request = std::pair<M, M>;

// Group 0 holds the forwards, 1 the midfield, 2 the defence and 3 the keeper. An unknown or empty
// code falls into the midfield. LWB must come out as 2 although it begins with LW, which is 0, so
// the whole code counts and not its first letters.
TEST(MySquadTags, PositionCodesGiveTheirGroupReadUpperCased) {
    const std::pair<const char*, int> cases[] = {
        {"CF", 0}, {"ST", 0}, {"lf", 0}, {"RF", 0}, {"RW", 0}, {"LW", 0}, {"LWB", 2}, {"rcb", 2},
        {"CB", 2}, {"GK", 3}, {"gk", 3}, {"CAM", 1}, {"CDM", 1}, {"LM", 1}, {"XX", 1}, {"", 1},
    };
    for (const auto& [code, group] : cases) EXPECT_EQ(UI_MySquad_SubstuteList::GetStandIndex(code), group) << code;
}

TEST(MySquadNames, ANameSplitsIntoTwoLinesOrTheMiddleOne) {
    struct Case {
        const char* name;
        const char* line1;
        const char* line2;
        const char* middle;
    };
    for (const Case& c : {Case{"", "", "", ""}, Case{"Arsenal", "", "", "Arsenal"}, Case{"Real Club", "Real", "Club", ""},
                          Case{"Andalucia Moros Unidos", "Andalucia", "Moros Unidos ", ""}}) {
        const UI_MySquad::NameLines lines = UI_MySquad::SplitName(c.name);
        EXPECT_EQ(lines.line1, c.line1) << c.name;
        EXPECT_EQ(lines.line2, c.line2) << c.name;
        EXPECT_EQ(lines.middle, c.middle) << c.name;
    }
}

// A picture index read from the store outside its table is clamped into it, with a warning.
TEST(MySquadPictures, AnIndexOutsideTheTableIsClampedWithAWarning) {
    // The two textures are separate objects compared by pointer, so the test sees which entry was
    // picked. With two entries, index 7 becomes 1 and index -3 becomes 0.
    const std::vector<engine::TexturePtr> table = {std::make_shared<engine::Texture>("a", engine::Image()), std::make_shared<engine::Texture>("b", engine::Image())};
    for (const auto& [index, expected, warned] : {std::tuple{1, 1, false}, std::tuple{7, 1, true}, std::tuple{-3, 0, true}}) {
        // A fresh capture for each case keeps an earlier warning from counting for a later one.
        engine::LogCapture log;
        EXPECT_EQ(MySquadPictures::Pick(table, index, "PlayerGrade"), table[static_cast<size_t>(expected)]) << index;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "PlayerGrade"), warned) << index;
    }
    // An empty table has no entry to clamp to, so the result is null.
    EXPECT_EQ(MySquadPictures::Pick({}, 0, "PlayerGrade"), nullptr);
}

class MySquadTest : public ShellTest {
public:
    // Tutorials are switched off here because their hints would hold the screen's input back; the
    // tutorial test switches them on again. The stored squad is kept in a member, so that tests
    // can compare the record with what it was before the touches.
    void SetUp() override {
        screens = &Launch();
        Frames(96);
        GameData::SaveSettingTutorials(false);
        GameData::SaveMyClubTeamNumber(9);
        squad = squadtest::StoreSquad(GM_Club);
    }
    // The flag is static and would otherwise carry TV mode into the tests that follow.
    void TearDown() override { AndroidZandorInteract::IsTVModeGame = false; }

    // The caller is set before the message because the screen depends on it for what it offers and
    // where it leads. The requests are cleared after opening, so that requests.front() in a test
    // is the first one its own tap caused.
    UI_MySquad& Open(WhichCallMe caller = WhichCallMe::UI_ChooseKits) {
        UI_MySquad::whichCallMe = caller;
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_MySquad);
        Frames(2);
        screens->requests.clear();
        return *UI_MySquad::GetInstance();
    }
    // Slot and Row go through the current instance on each call, so they stay right after the
    // screen has been closed and opened again. A row number is a place in the shown bench order,
    // not an index into the stored substitutes.
    UI_MySquad_StartingItem& Slot(int i) { return *UI_MySquad::GetInstance()->uiMySquadStartingList->UI_MySquadStartingList[static_cast<size_t>(i)]; }
    UI_Mysquad_SubstuteItem& Row(int i) { return *UI_MySquad::GetInstance()->uiMySquadSubstuteList->Row(i); }
    static Vector2 At(const MyButton* button) { return ScreenElements::ScreenRect(button->Owner())->Center(); }

    // Queues one input frame per frame to run, then runs them all, so a phase with frames = 20 is
    // a touch that lasts 20 frames.
    void Push(P phase, Vector2 at, int frames = 1) {
        for (int i = 0; i < frames; ++i) backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, phase, at));
        Frames(frames);
    }
    // A finger held still on `from` past the long-press time, then moved onto each point in turn.
    void HoldAndDrag(Vector2 from, std::initializer_list<Vector2> through) {
        // The finger is still down when this returns. The caller ends the drag with Ended or
        // Canceled, and may look at the panel before that.
        Push(P::Began, from);
        Push(P::Stationary, from, 20);
        for (Vector2 to : through) Push(P::Moved, to, 3);
    }
    // Press and release take a frame each, and two more let the screen act on the click.
    void Tap(const MyButton* button) {
        Push(P::Began, At(button));
        Push(P::Ended, At(button));
        Frames(2);
    }
    bool PanelShown() const { return UI_MySquad::GetInstance()->uiMySquadShowPlayerVS->Owner().ActiveSelf(); }

    UI_Manage* screens = nullptr;
    CountryTeamProperties squad;
};

TEST_F(MySquadTest, TwoStartersDraggedOntoEachOtherSwapInTheRecordAndAreRatedForTheirNewSlots) {
    Open();
    // Slot 2 is a CB with player 3 and slot 9 a CF with player 10. The finger stays on slot 9 at
    // first, since the comparison panel shows only while a target is under it.
    HoldAndDrag(At(Slot(2).bt_Choose), {At(Slot(9).bt_Choose)});
    EXPECT_TRUE(PanelShown());
    Push(P::Ended, At(Slot(9).bt_Choose));
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.teammatesStarting[2], 10);
    EXPECT_EQ(stored.teammatesStarting[9], 3);
    // The rating belongs to the pairing, not to the player: player 10 is now rated as a CB and
    // player 3 as a CF. A label that merely travelled with its player would fail here.
    EXPECT_EQ(Slot(2).textScore->Text(), std::to_string(MySquadRecord::SlotRating(10, "CB")));
    EXPECT_EQ(Slot(9).textScore->Text(), std::to_string(MySquadRecord::SlotRating(3, "CF")));
    EXPECT_EQ(Slot(2).textName->Text(), "Player 10");
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Slot(2).Owner().FindChild("Back")->ActiveSelf()) << "the dragged slot shows again";
}

TEST_F(MySquadTest, ABenchRowDroppedOnASlotSwapsThroughTheRankTableAndTheRowKeepsItsPlace) {
    UI_MySquad& screen = Open();
    // Rows are sorted by score, so row 0 can stand for any entry of the stored substitutes.
    // RecordIndex gives that entry, and the exchange has to write there and not at index 0.
    const int sub = screen.uiMySquadSubstuteList->RecordIndex(0);
    const int subID = squad.teammatesSubstitutes[static_cast<size_t>(sub)];
    EXPECT_EQ(Row(0).ID, subID);
    for (int i = 1; i < UI_MySquad_SubstuteList::kSubstitutes; ++i) EXPECT_GE(Row(i - 1).score, Row(i).score) << "best first";

    HoldAndDrag(At(Row(0).bt_Choose), {At(Slot(3).bt_Choose)});
    Push(P::Ended, At(Slot(3).bt_Choose));
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.teammatesStarting[3], subID);
    // Player 4 leaves slot 3 and goes into the very entry the substitute came from, so the rest of
    // the stored bench does not move.
    EXPECT_EQ(stored.teammatesSubstitutes[static_cast<size_t>(sub)], 4);
    // The bench is not sorted again after an exchange. Best first therefore holds on opening,
    // while row 0 now shows player 4 whatever his rating.
    EXPECT_EQ(Row(0).ID, 4) << "the former starter takes the row";
    EXPECT_EQ(Row(0).textPlayerName->Text(), "Player 4");
    EXPECT_EQ(Row(0).score, MySquadRecord::OwnRating(4));
    // Scrolling is held off during a drag, so it must be given back on release.
    EXPECT_TRUE(screen.uiMySquadSubstuteList->input) << "the bench scrolls again";
}

// Each touch here ends without an exchange: the record stays as stored, the looks at rest.
TEST_F(MySquadTest, TouchesThatEndWithoutATargetStoreNothing) {
    struct Case {
        const char* name;
        std::function<void(MySquadTest&)> touch;
    };
    const Case cases[] = {
        {"moved 5 % before the long press", [](MySquadTest& t) {
             const Vector2 from = At(t.Row(1).bt_Choose);
             t.Push(P::Began, from);
             // 0.06 × 480 is 28.8 pixels, past the 24 pixels that 5 % makes. The touch has become
             // a scroll by then, and its release over slot 3 must not count as a drop.
             t.Push(P::Moved, from + Vector2{0.0f, 0.06f * 480.0f}, 20);
             t.Push(P::Ended, At(t.Slot(3).bt_Choose));
         }},
        {"over a target and back off", [](MySquadTest& t) {
             // The last point lies in a corner away from the slots. Leaving slot 9 must forget it
             // as the target, or the release would still exchange the two.
             t.HoldAndDrag(At(t.Slot(2).bt_Choose), {At(t.Slot(9).bt_Choose), {790.0f, 470.0f}});
             EXPECT_FALSE(t.PanelShown());
             t.Push(P::Ended, {790.0f, 470.0f});
         }},
        {"cancelled mid-drag", [](MySquadTest& t) {
             t.HoldAndDrag(At(t.Slot(2).bt_Choose), {At(t.Slot(9).bt_Choose)});
             // The finger is over a valid target here, where Ended would exchange. Canceled must
             // drop the drag instead.
             t.Push(P::Canceled, At(t.Slot(9).bt_Choose));
         }},
        {"a bench row onto a bench row", [](MySquadTest& t) {
             // Row 2 is no target for a row, so neither the panel nor an exchange may come of it.
             t.HoldAndDrag(At(t.Row(0).bt_Choose), {At(t.Row(2).bt_Choose)});
             EXPECT_FALSE(t.PanelShown());
             t.Push(P::Ended, At(t.Row(2).bt_Choose));
         }},
    };
    for (const Case& c : cases) {
        // Stored anew for each case, so that an exchange made by mistake in one does not spoil the
        // comparison in the next.
        squad = squadtest::StoreSquad(GM_Club);
        UI_MySquad& screen = Open();
        c.touch(*this);
        const CountryTeamProperties stored = squadtest::Stored(GM_Club);
        EXPECT_EQ(stored.teammatesStarting, squad.teammatesStarting) << c.name;
        EXPECT_EQ(stored.teammatesSubstitutes, squad.teammatesSubstitutes) << c.name;
        EXPECT_FALSE(PanelShown()) << c.name;
        // These checks run for every case, also where slots 2 and 9 were not touched: whatever the
        // touch was, no drag picture, mark or hidden slot may be left behind.
        EXPECT_FALSE(screen.objectStartingItem->Owner().ActiveSelf()) << c.name;
        EXPECT_TRUE(screen.uiMySquadSubstuteList->input) << c.name;
        EXPECT_TRUE(Slot(2).Owner().FindChild("Back")->ActiveSelf()) << c.name;
        EXPECT_FALSE(Slot(9).objectChoosed->ActiveSelf()) << c.name;
        // Closing the screen gives the next case a newly opened one.
        screens->HandleMessage(M::UMM_Hide_MySquad, M::UMM_NULL);
        Frames(2);
    }
    // The bench scrolled with the touch that moved before the long press.
}

TEST_F(MySquadTest, ATouchMovedBeforeTheLongPressScrollsTheBench) {
    UI_MySquad& screen = Open();
    const Vector2 from = At(Row(1).bt_Choose);
    Push(P::Began, from);
    // 0.1 × 480 is 48 pixels in a single frame. The finger then rests for 20 frames, as long as
    // HoldAndDrag waits for its long press, yet no drag may start: once the touch has moved, it
    // stays a scroll.
    Push(P::Moved, from + Vector2{0.0f, 0.1f * 480.0f}, 1);
    Push(P::Stationary, from + Vector2{0.0f, 0.1f * 480.0f}, 20);
    EXPECT_GT(screen.uiMySquadSubstuteList->Offset(), 0.0f);
    EXPECT_FALSE(screen.isButtonMoving);
}

// The rating of a player in a slot: opposite side letters cost a tenth, truncated.
TEST_F(MySquadTest, ASlotRatesItsPlayerAtItsCodeAndAgainstTheOppositeSide) {
    squadtest::StorePlayer(40, "LB", 20);
    squadtest::StorePlayer(41, "GK", 20);
    squadtest::StorePlayer(42, "rm", 20);
    const PlayerProperties lb = *ReadTeamAndPlayerData::GetPlayerInitialData(40);
    const PlayerProperties gk = *ReadTeamAndPlayerData::GetPlayerInitialData(41);
    const PlayerAddProperties none;
    // A left back on the right pays the tenth. The expected values are computed with empty gains,
    // as the test stores none for these players.
    EXPECT_EQ(MySquadRecord::SlotRating(40, "RB"), static_cast<int>(static_cast<float>(none.GetPlayerScore(lb, "RB")) * 0.9f));
    // CB has no side letter and LWB is on the player's own side, so neither costs anything. The
    // same holds for the keeper below, whose own code has no side.
    EXPECT_EQ(MySquadRecord::SlotRating(40, "CB"), none.GetPlayerScore(lb, "CB"));
    EXPECT_EQ(MySquadRecord::SlotRating(40, "LWB"), none.GetPlayerScore(lb, "LWB"));
    EXPECT_EQ(MySquadRecord::SlotRating(41, "RB"), none.GetPlayerScore(gk, "RB"));
    EXPECT_EQ(MySquadRecord::SlotRating(41, "GK"), none.GetPlayerScore(gk, "GK"));
    // Side letters are compared without regard to case, and an empty code has no side to be
    // opposite to.
    EXPECT_TRUE(MySquadRecord::OppositeSides("rm", "LB"));
    EXPECT_FALSE(MySquadRecord::OppositeSides("", "LB"));
    // 77 × 0.9 is 69.3, and the cast drops the fraction.
    EXPECT_EQ(static_cast<int>(77.0f * 0.9f), 69);
}

TEST_F(MySquadTest, ThePanelStandsAwayFromItsTargetAndShowsTheModesGains) {
    UI_MySquad& screen = Open();
    const UI_MySquad_ShowPlayerVS& panel = *screen.uiMySquadShowPlayerVS;
    using engine::Vector3;
    // For a player from the bench the place is fixed and the target's position is ignored.
    EXPECT_EQ(panel.PlaceFor(true, {0.9f, 0.9f, 0.0f}), panel.Substatutes);
    // The panel takes the side the target is not on. An x of 0.33 already counts as right and
    // gives a Left place, 0.32 gives a Right one. A y of 0.51 gives a Down place, while exactly
    // 0.5 still gives a Top one.
    EXPECT_EQ(panel.PlaceFor(false, {0.33f, 0.51f, 0.0f}), panel.LeftDown);
    EXPECT_EQ(panel.PlaceFor(false, {0.33f, 0.5f, 0.0f}), panel.LeftTop);
    EXPECT_EQ(panel.PlaceFor(false, {0.32f, 0.51f, 0.0f}), panel.RightDown);
    EXPECT_EQ(panel.PlaceFor(false, {0.32f, 0.5f, 0.0f}), panel.RightTop);

    PlayerAddProperties club;
    club.ID = 1;
    club.speed = 5;
    squadtest::StoreGains(GM_Club, club);
    PlayerAddProperties cup = club;
    cup.speed = 9;
    squadtest::StoreGains(GM_Country, cup);
    // The initial data leaves the gains out, so it serves as the base for each mode.
    const int base = ReadTeamAndPlayerData::GetPlayerInitialData(1)->speed;
    // Each mode reads its own gains: the base plus 5 in the club, plus 9 in the country mode, and
    // the bare base in quick play, for which nothing was stored. The mode is read at each Show,
    // without the screen being opened again.
    for (const auto& [mode, gain] : {std::pair{GM_Club, 5}, std::pair{GM_Country, 9}, std::pair{GM_QuickPlay, 0}}) {
        GameData::SaveCurrentSelectWhichGameMode(mode);
        screen.uiMySquadShowPlayerVS->Show(1, 2, false, {});
        EXPECT_EQ(panel.Player1Capacity[0]->Text(), std::to_string(base + gain)) << mode;
    }
}

// Wherever the comparison stands, with 20-letter names on both sides, its texts stay inside it
// and clear of each other; it floats over the bench, hiding the rows beneath it.
TEST_F(MySquadTest, TheComparisonReadsRightWithLongNamesWhereverItStands) {
    longnames::GiveEveryPlayerALongName();
    UI_MySquad& screen = Open();
    UI_MySquad_ShowPlayerVS& panel = *screen.uiMySquadShowPlayerVS;
    // One bench case and four targets reach all five places. By the limits tested above, (0.2,
    // 0.7) gives RightDown, (0.2, 0.3) RightTop, (0.5, 0.7) LeftDown and (0.5, 0.3) LeftTop.
    for (const auto& [bench, target] : {std::pair{true, engine::Vector3{}}, std::pair{false, engine::Vector3{0.2f, 0.7f, 0.0f}},
                                        std::pair{false, engine::Vector3{0.2f, 0.3f, 0.0f}}, std::pair{false, engine::Vector3{0.5f, 0.7f, 0.0f}},
                                        std::pair{false, engine::Vector3{0.5f, 0.3f, 0.0f}}}) {
        panel.Show(1, 2, bench, target);
        Frames(1);
        for (const std::string& fault : layoutcheck::Faults(engine::DrawList::Build())) {
            const size_t lies = fault.find(" lies on ");
            // A fault begins with the path of the element at fault, so "PlayerVS/" before the
            // first space means the panel's own. If it is not found, npos is not less than any
            // position and the result is false.
            const bool ofThePanel = fault.find("PlayerVS/") < fault.find(' ');
            const bool onThePanel = lies != std::string::npos && fault.find("PlayerVS/", lies) != std::string::npos;
            // A fault of the panel counts if it is no overlap at all, or an overlap with another
            // part of the panel. Lying over a bench row is allowed, as the panel floats there.
            EXPECT_FALSE(ofThePanel && (lies == std::string::npos || onThePanel)) << fault;
        }
    }
}

TEST_F(MySquadTest, APickedFormationIsStoredAndMovesTheSlotsKeepingThePlayers) {
    UI_MySquad& screen = Open();
    Tap(screen.bt_ChooseSquad);
    ASSERT_TRUE(screen.ChooseSquad->ActiveSelf());
    // While the chooser is open the screen beneath takes no input; picking a tile has to give it
    // back.
    EXPECT_FALSE(screen.inputEnable);
    UI_MySquad_SquadList& tiles = *screen.uiMySquadChooseSquad->uiMySquadList;
    Tap(tiles.items[7]->bt_Choose);
    EXPECT_FALSE(screen.ChooseSquad->ActiveSelf());
    EXPECT_TRUE(screen.inputEnable);
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.teamSquad, 7);
    // Only the formation number changes in the record. The players keep their slot index, and each
    // slot takes the position and code that formation 7 gives that index.
    EXPECT_EQ(stored.teammatesStarting, squad.teammatesStarting);
    const SquadData squads;
    for (int i = 0; i < CountryTeamProperties::StartingCount; ++i) {
        EXPECT_EQ(Slot(i).GetTransform().LocalPosition(), squads.MySquadPos[7][static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Slot(i).SquadStand, squads.MySquadName[7][static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Slot(i).PlayerID, i + 1);
    }
    // Cancel leaves it as it was.
    Tap(screen.bt_ChooseSquad);
    // The stored 7 must survive, which also shows that Cancel does not go back to the formation
    // before it.
    Tap(screen.uiMySquadChooseSquad->bt_Cancel);
    EXPECT_FALSE(screen.ChooseSquad->ActiveSelf());
    EXPECT_EQ(squadtest::Stored(GM_Club).teamSquad, 7);
}

TEST_F(MySquadTest, TheTutorialShowsItsThreeHintsInOrderWithTheButtonsDead) {
    // SetUp switched the hints off, so they are switched on before the screen opens.
    GameData::SaveSettingTutorials(true);
    UI_MySquad& screen = Open();
    // One tap anywhere moves on by one hint. The checks come before the tap, so the tutorial must
    // still count as not shown while hint 18 is up. Only the tap that closes this last one may
    // mark it and wake the buttons.
    for (int text : {16, 17, 18}) {
        EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, text);
        EXPECT_FALSE(GameData::ReadTutorialMySquadHasShown());
        EXPECT_FALSE(screen.inputEnable);
        EXPECT_EQ(screen.bt_Back->buttonState, ButtonState::Disable);
        Push(P::Began, {400.0f, 240.0f});
        Push(P::Ended, {400.0f, 240.0f});
        Frames(1);
    }
    EXPECT_TRUE(GameData::ReadTutorialMySquadHasShown());
    EXPECT_TRUE(screen.inputEnable);
    EXPECT_EQ(screen.bt_Back->buttonState, ButtonState::Normal);
    // The tutorials setting is still on for the second visit, so it is the stored mark alone that
    // keeps the hints away.
    screens->HandleMessage(M::UMM_Hide_MySquad, M::UMM_NULL);
    Frames(2);
    EXPECT_TRUE(Open().inputEnable) << "no tutorial on the next visit";
}

TEST_F(MySquadTest, BackAndNextFromTheKitScreenAndTrainingAskForTheirScreens) {
    Tap(Open().bt_Back);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_MySquad, M::UMM_Show_UIChooseKits}));
    // The request brings the kit screen up, so it needs time to appear before it can be hidden.
    Frames(96);
    screens->HandleMessage(M::UMM_Hide_UIChooseKits, M::UMM_NULL);  // so that no tap reaches it
    Frames(2);
    // Set to the other value first, so that Loading_Playing afterwards can only come from Next.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    Tap(Open().bt_Next);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_MySquad, M::UMM_Loading_GameLoadingScene}));
    EXPECT_EQ(GameLoadingControl::loadingWhichScene, LoadGameScene::Loading_Playing);
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    Frames(96);
    // A different caller is put in first for the same reason: the tap itself must name My Squad,
    // which is where Training has to return.
    UI_Training::whitchCallTrainning = WhichCallTrainning::UI_TeamManage;
    Tap(Open().bt_Tranning);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_MySquad, M::UMM_Show_Training}));
    EXPECT_EQ(UI_Training::whitchCallTrainning, WhichCallTrainning::UI_MySquad);
}

TEST_F(MySquadTest, AFriendlyHidesTrainingAndTheWorldCupShowsTheCountrysName) {
    squadtest::StoreSquad(GM_QuickPlay);
    EXPECT_FALSE(Open().objectTranning->ActiveSelf());
    screens->HandleMessage(M::UMM_Hide_MySquad, M::UMM_NULL);
    Frames(2);
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveMyCountryTeamNumber(0);
    // The country's name has no space, so by the rule of SplitName it goes into the middle label.
    EXPECT_EQ(Open().textTeamNameMiddle->Text(), "U.S.A.");
}

// A focus tree of the slots' and the bench's node lists, as a template would give it.
InputJoystickButtonContainerList& NodeList(const char* name) {
    return *engine::Scene::CreateObject(name)->Add<InputJoystickButtonContainerList>();
}

// The starters' nodes stand in rows under the list: the one of a slot, found by its button.
InputJoystickButtonNode* StarterNode(const InputJoystickButtonContainerList& starting, int slot) {
    // Stays null if no node has the slot's button. Matching by button keeps the lookup independent
    // of how the formation groups the rows.
    InputJoystickButtonNode* found = nullptr;
    const MyButton* button = UI_MySquad::GetInstance()->uiMySquadStartingList->UI_MySquadStartingList[static_cast<size_t>(slot)]->bt_Choose;
    starting.ForEachNode([&](InputJoystickButtonNode& node) {
        if (node.button == button) found = &node;
    });
    return found;
}

// Walks the nested lists as well, which the starters need: their nodes hang in rows, and
// buttonNodes.size() of the outer list would not count them. The bench is flat, so its own size is
// enough.
size_t NodeCount(const InputJoystickButtonContainerList& list) {
    size_t count = 0;
    list.ForEachNode([&count](InputJoystickButtonNode&) { ++count; });
    return count;
}

TEST_F(MySquadTest, TheRemotesTwoPressesExchangeAsTheDragDoes) {
    UI_MySquad& screen = Open();
    InputJoystickButtonContainerList& starting = NodeList("Starting");
    InputJoystickButtonContainerList& bench = NodeList("Bench");
    InputJoystickButtonContainerList& main = NodeList("Main");
    main.buttonLists = {&starting, &bench};
    InputJoystickButtonContainerList& root = NodeList("Root");
    // The order is part of the contract: the slots and the bench come first, the buttons second
    // and the chooser third. The TV test below finds the chooser's list at index 2.
    root.buttonLists = {&main, &NodeList("Buttons"), &NodeList("Chooser")};
    auto& remote = *engine::Scene::CreateObject("Remote")->Add<UI_MySquad_IJC>();
    remote.IJBCL = &root;
    remote.uiMySquad = &screen;
    remote.uiMySquadSubstuteList = screen.uiMySquadSubstuteList;
    remote.startingList = &starting;
    remote.substituteList = &bench;
    // Called once the lists and the screen are set, because it fills the lists with nodes from
    // them: 11 for the slots and 7 for the bench rows.
    remote.CreateButtonRelative();
    ASSERT_EQ(NodeCount(starting), 11u);
    ASSERT_EQ(bench.buttonNodes.size(), 7u);

    // The first press picks row 0. The second, on row 1, cannot exchange two bench rows and so
    // moves the pick there, clearing the mark on row 0. A third press on row 1 lets it go.
    remote.SetCurrentButtonPressed(bench.buttonNodes[0]);
    remote.SetCurrentButtonPressed(bench.buttonNodes[1]);
    EXPECT_EQ(remote.pairs.firstPressedButton, bench.buttonNodes[1]) << "a bench row after a bench row moves the pick";
    EXPECT_FALSE(Row(0).objectButtonChoosed->ActiveSelf());
    remote.SetCurrentButtonPressed(bench.buttonNodes[1]);
    EXPECT_EQ(remote.pairs.currentChoosedHowMuchButton, ChoosedHowMuchButton::Zero);

    remote.SetCurrentButtonPressed(StarterNode(starting, 2));
    remote.SetCurrentButtonPressed(StarterNode(starting, 2));
    EXPECT_EQ(remote.pairs.currentChoosedHowMuchButton, ChoosedHowMuchButton::Zero) << "a starter twice clears the pick";
    // None of the five presses so far named a starter together with a bench row, so the record
    // must be untouched.
    EXPECT_EQ(squadtest::Stored(GM_Club).teammatesStarting, squad.teammatesStarting);

    const int subID = Row(0).ID;
    // The starter is pressed first here, while the drag test starts from the bench. Both orders
    // must end alike: the substitute in slot 3 and player 4 in row 0, with no pick left over.
    remote.SetCurrentButtonPressed(StarterNode(starting, 3));
    remote.SetCurrentButtonPressed(bench.buttonNodes[0]);
    EXPECT_EQ(squadtest::Stored(GM_Club).teammatesStarting[3], subID);
    EXPECT_EQ(Row(0).ID, 4);
    EXPECT_EQ(remote.pairs.currentChoosedHowMuchButton, ChoosedHowMuchButton::Zero);
}

TEST_F(MySquadTest, OnATvBoxTheScreensFocusGraphHasANodePerSlotRowAndTile) {
    // Set before opening, since the screen builds its focus graph for a TV box as it opens.
    AndroidZandorInteract::IsTVModeGame = true;
    UI_MySquad& screen = Open();
    const UI_MySquad_IJC& remote = *screen.uiMySquadIJC;
    EXPECT_EQ(NodeCount(*remote.startingList), 11u);
    EXPECT_EQ(remote.substituteList->buttonNodes.size(), 7u);
    EXPECT_EQ(remote.SquadList->buttonLists[1]->buttonNodes.size(), 6u);
    EXPECT_EQ(remote.startFocusNode->CurrentButtonState(), InputJoystickButtonState::FocusState);
    EXPECT_FALSE(remote.IJBCL->buttonLists[2]->Enable) << "the chooser's list is off while it is closed";
    screens->HandleMessage(M::UMM_Hide_MySquad, M::UMM_NULL);
    Frames(2);
    // In a match the formation cannot be changed, so the remote must not be able to reach its
    // button either.
    EXPECT_FALSE(Open(WhichCallMe::UI_GamePase).uiMySquadIJC->SquadNode->buttonEnable);
}

// The remote moves over the starters as the formation stands: along a row left and right, up and
// down to the nearest slot of the next row; a picked formation regroups the rows.
TEST_F(MySquadTest, OnATvBoxTheRemoteMovesOverTheStartersRowByRow) {
    AndroidZandorInteract::IsTVModeGame = true;
    UI_MySquad& screen = Open();
    UI_MySquad_IJC& remote = *screen.uiMySquadIJC;
    const InputJoystickButtonContainerList& starting = *remote.startingList;
    EXPECT_EQ(starting.buttonType, InputJoystickButtonContainerListType::TopToDownList);
    ASSERT_EQ(starting.buttonLists.size(), 4u) << "4-4-2: forwards, midfield, defence, keeper";
    // Clears the remembered indexes before setting the new ones, so that the path of the case
    // before does not decide where the next move goes.
    const auto focusOn = [&](int slot) {
        remote.ClearListsNodeIndex();
        remote.SetCurrentListNodeIndex(StarterNode(starting, slot));
        remote.SetCurrentButtonFocus(StarterNode(starting, slot));
    };
    const auto focused = [&] { return remote.IJBCL->GetCurrentFocusButtonNode(); };
    using R = RockTypeForUI;
    // From a slot, a direction, the slot reached.
    const std::tuple<int, R, int> formation0[] = {
        {9, R::MoveRight, 10}, {10, R::MoveDown, 7}, {7, R::MoveLeft, 6}, {6, R::MoveDown, 2},
        {2, R::MoveDown, 0},   {0, R::MoveTop, 3},   {1, R::MoveTop, 5},  {4, R::MoveLeft, 3},
    };
    // Every case sets its own focus, so the table can be read line by line. The rows are slots 9
    // and 10, then 5 to 8, then 1 to 4, then the keeper in 0. From 10, Down reaches 7 in the
    // midfield; from 6 it reaches 2 in the defence.
    for (const auto& [from, direction, to] : formation0) {
        focusOn(from);
        // A direction is given for one frame and must move the focus by exactly one step.
        InputJoystickPool::currentRockType = direction;
        Frames(1);
        EXPECT_EQ(focused(), StarterNode(starting, to)) << from << " " << static_cast<int>(direction);
    }

    // Formation 7 puts slots 4 and 5 in a row of their own, between the back three and the
    // midfield three.
    screen.uiMySquadChooseSquad->Show(&screen);
    // The chooser was shown directly and not through its button, so the remote is told about the
    // open window by hand before the pick.
    remote.SetCurrentShowWindow(true);
    screen.uiMySquadChooseSquad->Pick(7);
    ASSERT_EQ(squadtest::Stored(GM_Club).teamSquad, 7);
    // Five rows now: two forwards, three in midfield, slots 4 and 5, three at the back and the
    // keeper, 2 + 3 + 2 + 3 + 1 = 11. The total shows that regrouping neither lost nor doubled a
    // node.
    EXPECT_EQ(starting.buttonLists.size(), 5u);
    EXPECT_EQ(NodeCount(starting), 11u);
    for (const auto& [from, direction, to] : {std::tuple{4, R::MoveRight, 5}, std::tuple{5, R::MoveDown, 3},
                                              std::tuple{4, R::MoveTop, 6}}) {
        // The nodes are looked up again after the pick, through the slot's button, and so follow
        // the new rows.
        focusOn(from);
        InputJoystickPool::currentRockType = direction;
        Frames(1);
        EXPECT_EQ(focused(), StarterNode(starting, to)) << from << " " << static_cast<int>(direction);
    }
}

}  // namespace
