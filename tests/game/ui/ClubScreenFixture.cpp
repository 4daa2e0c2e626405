/*
 * Drives the club screens the way a player would: touches and keys are pushed as scripted input
 * frames, and Frames then runs the shell so that the screens act on them. Screens are opened by
 * message through the manager, whose request list is what LastRequest reads. The Store helpers
 * write player and club records straight into the game's data, so they belong before the Show of a
 * screen that reads them.
 */
#include "tests/game/ui/ClubScreenFixture.h"

#include <gtest/gtest.h>

#include "engine/input/InputFrame.h"
#include "engine/render/TextLabel.h"
#include "engine/json/Json.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_Tutorial.h"

void ClubScreenTest::SetUp() {
    screens = &Launch();
    Frames(96);  // the launch's curtain change is over
    GameData::SaveSettingTutorials(false);
}

// The flag is static, so it is put back here lest a test that turns it on affect the next one.
void ClubScreenTest::TearDown() { AndroidZandorInteract::IsTVModeGame = false; }

void ClubScreenTest::Show(UI_Manage_Message message) {
    // With UMM_NULL as the message to hide, whatever is already on show stays; a caller that wants
    // it gone must hide it first.
    screens->HandleMessage(UI_Manage_Message::UMM_NULL, message);
    Frames(1);
    screens->requests.clear();
}

void ClubScreenTest::Tap(const engine::Object* element) {
    // A failed ASSERT leaves only this helper; the calling test runs on without the tap.
    ASSERT_NE(element, nullptr);
    const std::optional<engine::Rect> rect = ScreenElements::ScreenRect(*element);
    ASSERT_TRUE(rect.has_value()) << element->Name();
    const engine::Vector2 at = rect->Center();
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
    Frames(3);
}

void ClubScreenTest::Tap(const MyButton* button) {
    // Checked here because Owner() is called on the button before the other overload can test
    // anything for null.
    ASSERT_NE(button, nullptr);
    Tap(&button->Owner());
}

void ClubScreenTest::TouchTheScreen() {
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, {400.0f, 240.0f}));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, {400.0f, 240.0f}));
    Frames(4);
}

void ClubScreenTest::WalkTutorial(const std::vector<int>& texts, const UIScreen& screen, const MyButton& button,
                                  const std::function<bool()>& shown, const std::function<void(int text)>& beforeTouch) {
    for (const int text : texts) {
        EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, text);
        EXPECT_FALSE(screen.bt_Enable) << text;
        EXPECT_EQ(button.buttonState, ButtonState::Disable) << text;
        EXPECT_FALSE(shown()) << text;
        // An empty function is the default and calling one would throw, hence the test. It runs
        // after the checks on this hint and before the touch that moves on.
        if (beforeTouch) beforeTouch(text);
        TouchTheScreen();
    }
    EXPECT_TRUE(shown());
    EXPECT_TRUE(screen.bt_Enable);
    EXPECT_EQ(button.buttonState, ButtonState::Normal);
    EXPECT_EQ(LastRequest(), (Request{UI_Manage_Message::UMM_Hide_Tutorial, UI_Manage_Message::UMM_NULL}));
}

void ClubScreenTest::PressBack() {
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::Escape));
    Frames(2);
}

void ClubScreenTest::SetBalances(int coins, int points) {
    GameData::SaveMySumCoins(coins);
    GameData::SaveMySumPoints(points);
}

std::pair<int, int> ClubScreenTest::Balances() const { return {GameData::ReadMySumCoins(), GameData::ReadMySumPoints()}; }

ClubScreenTest::Request ClubScreenTest::LastRequest() const {
    // Calling back() on an empty vector is undefined, so no requests gives a value-initialised
    // pair instead.
    return screens->requests.empty() ? Request{} : screens->requests.back();
}

// A missing label gives a text that fails the comparison with a readable message instead of
// crashing the test.
std::string ClubScreenTest::Text(const engine::TextLabel* label) { return label != nullptr ? label->Text() : "<none>"; }

void ClubScreenTest::StorePlayer(const PlayerSpec& spec) {
    PlayerProperties player;
    player.ID = spec.id;
    player.name = "Player " + std::to_string(spec.id);
    player.stand = spec.stand;
    for (int PlayerProperties::*base : {&PlayerProperties::speed, &PlayerProperties::shoot, &PlayerProperties::pass,
                                        &PlayerProperties::defend, &PlayerProperties::power, &PlayerProperties::GK})
        player.*base = spec.base;
    for (int PlayerProperties::*top : {&PlayerProperties::speedHighest, &PlayerProperties::shootHighest,
                                       &PlayerProperties::passHighest, &PlayerProperties::defendHighest,
                                       &PlayerProperties::powerHighest, &PlayerProperties::GKHighest})
        player.*top = spec.highest;
    player.grade = spec.grade;
    player.buyType = spec.buyType;
    player.buyMoney = spec.money;
    player.buyPoint = spec.points;
    GameData::SavePlayersInitialData(player.ID, engine::json::Write(player));
    // Fresh gains are written for both modes, so storing an id again also wipes what training had
    // added to him.
    PlayerAddProperties gains;
    gains.ID = spec.id;
    ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
    ReadTeamAndPlayerData::SetWorldCupPlayerAddData(gains);
}

void ClubScreenTest::StoreClub(int first, int count) {
    GameData::SavePlayersSumNumber(200);
    for (int i = 0; i < count; ++i) {
        // With first 0 and count 4 this stores players 0 to 3 with grades 0 to 3. Ids from 100 to
        // 118 should stay out of this range, since the loop further down stores those again.
        StorePlayer({.id = first + i, .grade = (first + i) % 5});
        GameData::Club_Mode_Store_Players_ID[static_cast<size_t>(i)] = first + i;
    }
    GameData::SaveClubModeStorePlayerNumber(count);
    GameData::SaveClubModeStorePlayers();
    CountryTeamProperties club;
    for (int i = 0; i < CountryTeamProperties::StartingCount; ++i) club.teammatesStarting[static_cast<size_t>(i)] = 100 + i;
    // The bench starts at 111, right after the eleven starters 100 to 110, so no id appears twice.
    for (int i = 0; i < CountryTeamProperties::SubstituteCount; ++i) club.teammatesSubstitutes[static_cast<size_t>(i)] = 111 + i;
    club.otherTeammates = std::vector<int>{118};
    // The count is kept apart from the vector and has to match its size.
    club.otherTeammatesNumber = 1;
    // The base grows with the id, from 50 for player 100 to 68 for player 118, so the squad has a
    // definite order by rating.
    for (int id = 100; id <= 118; ++id) StorePlayer({.id = id, .base = 50 + id % 20});
    ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
}
