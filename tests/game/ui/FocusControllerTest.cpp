// The screens' focus controllers: A presses the focused node and the screen sees the click in the
// same frame; a direction is taken whether or not it moves; the focus is rebuilt from the start
// at each showing; off a TV box the controller is switched off; the members that follow a list.
#include "game/ui/framework/InputJoystickController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"
#include "engine/render/Camera.h"
#include "game/ui/club/UI_Store_IJC.h"
#include "game/ui/club/UI_TeamManagement_IJC.h"
#include "game/ui/club/UI_Training_IJC.h"
#include "game/ui/club/UI_Transfer_IJC.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/framework/InputJoystickManager.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"
#include "game/ui/screens/UI_Fixture_IJC.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_StandingItemList.h"
#include "game/ui/screens/UI_Standing_IJC.h"
#include "tests/game/ui/FocusFixture.h"
#include "tests/game/ui/FocusScreenFixture.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using engine::InputFrame;
using engine::KeyCode;
using focustest::Focused;
using focustest::ListOfLists;
using focustest::ListType;
using focustest::NodeAt;
using focustest::NodeList;
using Pool = InputJoystickPool;
using Rock = RockTypeForUI;

// Calls MyUpdate each frame, as a screen that takes input does.
class ScreenStandIn : public engine::Component {
public:
    // Must be set before the next frame runs, since OnFrame uses it without a check. Drive sets it
    // as soon as the component is added.
    InputJoystickController* controller = nullptr;

protected:
    void OnFrame() override { controller->MyUpdate(); }
};

class FocusControllerTest : public ShellTest {
protected:
    void SetUp() override {
        // The templates have to be registered before ShowWalk can instantiate one of them by its
        // path.
        focustest::RegisterFocusFixtures();
        engine::Scene::CreateObject("InputJoystickManager")->Add<InputJoystickManager>();
    }

    FocusFixtureScreen& ShowWalk() {
        engine::Object* root = engine::Templates::Instantiate("UIFocus/FocusWalk");
        FocusFixtureScreen* screen = root->Get<FocusFixtureScreen>();
        screen->Show({});
        return *screen;
    }
    // The empty frame after the given one releases the key or button, so a following Press starts
    // from nothing held. Both frames are run before it returns.
    void Press(const InputFrame& frame) {
        backend.ScriptedInput().Push(frame);
        backend.ScriptedInput().Push(InputFrame());
        Frames(2);
    }
    static InputJoystickButtonNode* Node(const char* path) {
        // Looks the screen up by its object's name and follows the path without null checks, so it
        // works only after ShowWalk and with a path that exists.
        return engine::Scene::Find("FocusWalk")->FindChild(path)->Get<InputJoystickButtonNode>();
    }
    // Puts the focus on the node as a move there would, without the move's scrolling.
    static void FocusOn(InputJoystickController& controller, InputJoystickButtonNode* node) {
        // The old indexes are cleared first; otherwise the lists on the way to the former node
        // would still hold theirs beside the new path. Then the new path is indexed, and last the
        // node itself takes the focus.
        controller.ClearListsNodeIndex();
        controller.SetCurrentListNodeIndex(node);
        controller.SetCurrentButtonFocus(node);
    }
    // For controllers built in code with no screen around them: the component added here calls
    // their MyUpdate on every frame that Frames runs.
    void Drive(InputJoystickController& controller) {
        engine::Scene::CreateObject("ScreenStandIn")->Add<ScreenStandIn>()->controller = &controller;
    }
    // One move as a screen's frame takes it.
    void Move(Rock rock) {
        // Writes the direction straight into the pool, past the scripted input. Something must be
        // calling the controller's MyUpdate, either a shown screen or Drive, or nobody takes it.
        Pool::currentRockType = rock;
        Frames(1);
    }
    // Frames until the list following stops; returns how long it ran.
    float UntilStopped(const ListFollowingController& controller) {
        int frames = 0;
        // The cap of 1000 frames turns a following that never stops into a failed check afterwards
        // instead of a hang. A list that is already at rest returns 0 without running a frame.
        while (controller.following.currentMoveState != MoveMode::Stop && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames * kFrame;
    }
};

TEST_F(FocusControllerTest, APressOfAClicksTheFocusedButtonAndTheScreenSeesItInTheSameFrame) {
    // Set before the showing, because off a TV box the controller is switched off and none of the
    // presses below would arrive.
    AndroidZandorInteract::IsTVModeGame = true;
    FocusFixtureScreen& screen = ShowWalk();
    EXPECT_TRUE(Focused(*Node("InputJoystick/Root/Buttons/bt_PlayNode")));
    // K is the keyboard's A. One frame is pushed and one is run, so the click must travel from the
    // key through the focused node to the screen's poll within that frame.
    backend.ScriptedInput().Push(InputFrame().HoldKey(KeyCode::K));
    Frames(1);
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"bt_Play"});
    EXPECT_FALSE(Pool::ButtonJoystickAClicked) << "taken";
    EXPECT_EQ(Node("InputJoystick/Root/Buttons/bt_PlayNode")->CurrentButtonState(), InputJoystickButtonState::PressState);
    EXPECT_FALSE(screen.buttons[0]->isClick) << "the poll took it";

    // A on a node that is switched off presses nothing; its focus still moves on.
    Node("InputJoystick/Root/Buttons/bt_OptionsNode")->SetButtonEnable(false);
    Press(InputFrame().HoldKey(KeyCode::D));
    EXPECT_TRUE(Focused(*Node("InputJoystick/Root/Buttons/bt_BackNode"))) << "past the node switched off";
    // Switched on again only so that the move left from bt_Back can land on it. It is switched off
    // once it holds the focus, which leaves a focused node that may not press.
    Node("InputJoystick/Root/Buttons/bt_OptionsNode")->SetButtonEnable(true);
    Press(InputFrame().HoldKey(KeyCode::A));
    Node("InputJoystick/Root/Buttons/bt_OptionsNode")->SetButtonEnable(false);
    // Pad button 0 is A as well. The list of clicks must still hold just the first press.
    Press(InputFrame().HoldJoystickButton(0));
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"bt_Play"});
}

TEST_F(FocusControllerTest, ADirectionThatLeadsNowhereIsTakenAndTheFocusStays) {
    AndroidZandorInteract::IsTVModeGame = true;
    ShowWalk();
    // The idle frame goes first, so that S arrives as a fresh direction after a frame with nothing
    // held.
    backend.ScriptedInput().Push(InputFrame());
    backend.ScriptedInput().Push(InputFrame().HoldKey(KeyCode::S));
    Frames(2);
    EXPECT_EQ(Pool::currentRockType, Rock::Null);
    EXPECT_FALSE(Pool::HasArriveCenter) << "the stick must come back before the next";
    EXPECT_TRUE(Focused(*Node("InputJoystick/Root/Buttons/bt_PlayNode")));
}

// A screen shown again while it shows (or shown anew) focuses its start node alone, with only
// the start node's path indexed.
TEST_F(FocusControllerTest, AShowingRebuildsTheFocusFromTheStartNode) {
    AndroidZandorInteract::IsTVModeGame = true;
    FocusFixtureScreen& screen = ShowWalk();
    Press(InputFrame().HoldKey(KeyCode::D));
    // D moves along the buttons and W goes up into the rows, so by now both child lists have been
    // on the focus path and could keep something stale.
    Press(InputFrame().HoldKey(KeyCode::W));
    InputJoystickController& controller = *screen.controller;
    ASSERT_EQ(controller.IJBCL->currentFocusIndex, 0) << "in the rows";
    screen.Show({});
    int focused = 0;
    // Counts over the whole tree, not just the button row, so a row left in the focus look would
    // make the sum 2.
    controller.IJBCL->ForEachNode([&focused](InputJoystickButtonNode& node) { focused += Focused(node) ? 1 : 0; });
    EXPECT_EQ(focused, 1);
    EXPECT_TRUE(Focused(*Node("InputJoystick/Root/Buttons/bt_PlayNode")));
    // The start node is the first in the second child list: the tree holds 1, that list holds 0,
    // and the rows go back to -1.
    EXPECT_EQ(controller.IJBCL->currentFocusIndex, 1);
    EXPECT_EQ(controller.IJBCL->buttonLists[0]->currentFocusIndex, -1);
    EXPECT_EQ(controller.IJBCL->buttonLists[1]->currentFocusIndex, 0);
}

TEST_F(FocusControllerTest, OffATvBoxTheControllerIsSwitchedOffWithItsLooks) {
    // IsTVModeGame is not set here, unlike in the tests that walk the focus, so this showing takes
    // the path without a TV box.
    FocusFixtureScreen& screen = ShowWalk();
    EXPECT_FALSE(screen.controller->Owner().ActiveSelf());
    EXPECT_FALSE(engine::Scene::Find("FocusWalk")->FindChild("InputJoystick/Root/Buttons/bt_PlayNode")->IsActiveInHierarchy());
    // The key still goes through the scripted input, but the controller that would turn it into a
    // click is inactive.
    Press(InputFrame().HoldKey(KeyCode::K));
    EXPECT_TRUE(screen.clicks.empty());
}

// With no focused node (a start node that is not in the graph) a move or a press does nothing,
// in every member of the family.
TEST_F(FocusControllerTest, WithNoFocusedNodeMovesAndPressesDoNothing) {
    std::vector<InputJoystickController*> members;
    // The pointer only carries the type: T is deduced from the cast and the null value is never
    // read. A lambda template has no simpler way to be given its type at the call.
    const auto add = [&members]<class T>(T*) { members.push_back(engine::Scene::CreateObject("Member")->Add<T>()); };
    add(static_cast<UI_Help_IJC*>(nullptr));
    add(static_cast<UI_GameWindow_InputJoystickController*>(nullptr));
    add(static_cast<UI_ChooseClubOrCountryAll_IJC*>(nullptr));
    add(static_cast<UI_Fixture_IJC*>(nullptr));
    add(static_cast<UI_Standing_IJC*>(nullptr));
    add(static_cast<UI_MySquad_IJC*>(nullptr));
    add(static_cast<UI_Store_IJC*>(nullptr));
    add(static_cast<UI_TeamManagement_IJC*>(nullptr));
    add(static_cast<UI_Transfer_IJC*>(nullptr));
    add(static_cast<UI_Training_IJC*>(nullptr));
    for (InputJoystickController* member : members) {
        InputJoystickButtonNode& a = NodeAt("a", {0.2f, 0.5f});
        InputJoystickButtonNode& b = NodeAt("b", {0.8f, 0.5f});
        InputJoystickButtonNode& outside = NodeAt("outside", {0.5f, 0.5f});
        a.currentButtonType = ButtonType::Double;
        // With a as a Double node whose second button is b's, a B press that wrongly reached a
        // would show up as a click on b.
        a.B_button = b.button;
        InputJoystickButtonContainerList& tree = ListOfLists(ListType::LeftToRightList, {&NodeList(ListType::ButtonLeftToRight, {&a, &b})});
        member->IJBCL = &tree;
        // The node exists but hangs in no list of the tree, so no path leads to it and the tree
        // ends up with no focused node.
        member->startFocusNode = &outside;
        member->CreateButtonRelative();
        // A direction, A and B all wait at once, so a single update goes through each kind of
        // input without a focused node.
        Pool::currentRockType = Rock::MoveRight;
        Pool::ButtonJoystickAClicked = Pool::ButtonJoystickBClicked = true;
        member->MyUpdate();
        EXPECT_FALSE(a.button->isClick || b.button->isClick || outside.button->isClick);
        EXPECT_FALSE(Focused(a) || Focused(b));
        // The direction must be used up even though there was nothing to move from.
        EXPECT_EQ(Pool::currentRockType, Rock::Null);
        // The second update runs with no tree at all. Nothing is checked after it; the test asks
        // only that it returns.
        member->IJBCL = nullptr;
        member->MyUpdate();
    }
}

// The league table follows the focused row (row i at -0.18 i) into the band -0.815 to 0, at 2 a
// second of real time, the table staying between 0 and 4.76.
TEST_F(FocusControllerTest, TheLeagueTableFollowsTheFocusedRowOnRealTime) {
    AndroidZandorInteract::IsTVModeGame = true;
    FocusFixtureScreen& screen = ShowWalk();
    // The cast is dereferenced at once, so the walk template has to carry a UI_Standing_IJC.
    auto& controller = *dynamic_cast<UI_Standing_IJC*>(screen.controller);
    const std::vector<InputJoystickButtonNode*>& rows = screen.rowNodes->buttonNodes;
    ASSERT_EQ(rows.size(), 32u);
    engine::Transform& table = screen.standings->GetTransform();
    EXPECT_EQ(screen.standings->items[5]->GetTransform().Position().y, -0.18f * 5);

    // Row 4 stands at -0.72, inside the band, so placing the focus there asks for no scroll. The
    // move down to row 5 is the first that does.
    FocusOn(controller, rows[4]);
    Move(Rock::MoveDown);
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::MoveTop) << "row 4 stood inside, row 5 does not";
    // Row 5 stands at -0.9 and the band ends at -0.815, so the table must rise by 0.9 - 0.815 =
    // 0.085.
    EXPECT_NEAR(controller.following.currentMoveYDes, 0.085f, 1e-6f);
    const float started = engine::Time::RealTimeSinceStartup();
    // Game time stands still from here to the end of the test. The table must move all the same,
    // which shows that the following reads real time.
    engine::Time::SetScale(0.0f);
    while (controller.following.currentMoveState != MoveMode::Stop) {
        Frames(1);
        const float elapsed = engine::Time::RealTimeSinceStartup() - started;
        EXPECT_NEAR(table.LocalPosition().y, std::min(2.0f * elapsed, 0.085f), 1e-5f);
        // At 2 a second the way of 0.085 takes 0.0425 seconds; one more frame is allowed because
        // the stop is seen only at a frame's end.
        EXPECT_LT(elapsed, 0.0425f + kFrame);
    }
    EXPECT_NEAR(table.LocalPosition().y, 0.085f, 1e-6f);
    // With the table at 0.085, row 4 is at -0.72 + 0.085 = -0.635, well inside the band, so the
    // move back leaves the table where it is.
    Move(Rock::MoveTop);
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::Stop) << "row 4 stands inside now";

    FocusOn(controller, rows[30]);
    Move(Rock::MoveDown);
    EXPECT_TRUE(Focused(*rows[31]));
    UntilStopped(controller);
    // Row 31 stands at -5.58 and would ask for 5.58 - 0.815 = 4.765. The range ends at 4.76, and
    // the exact comparison holds because the table is set to that end.
    EXPECT_EQ(table.LocalPosition().y, 4.76f) << "stopped by the range";
}

// The all-teams grid: cells 0.47 a line apart, four to a line; the band -0.53 to 0, the range 0 to
// 2.756 (just inside the grid's resting limit of 2.76).
TEST_F(FocusControllerTest, TheAllTeamsGridFollowsTheFocusedLine) {
    // The grid refers to its camera object and its item template by name, so both are made before
    // the grid is shown.
    engine::Scene::CreateObject(UI_ChooseClubOrCountryAllList::kCameraObject)->Add<engine::Camera>();
    engine::Templates::Register(UI_ChooseClubOrCountryAllList::kItemTemplate, [](engine::Object& root) {
        root.Add<engine::ScreenTexture>();
        root.Add<TopToDownListItem>();
    });
    auto& grid = *engine::Scene::CreateObject("Grid")->Add<UI_ChooseClubOrCountryAllList>();
    grid.Show(ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub);
    ASSERT_EQ(grid.items.size(), 32u);
    EXPECT_EQ(grid.items[9]->GetTransform().LocalPosition().x, 0.25f);
    EXPECT_EQ(grid.items[9]->GetTransform().LocalPosition().y, -0.94f);

    std::vector<InputJoystickButtonContainerList*> lines;
    std::vector<InputJoystickButtonNode*> cells;
    // The focus nodes are built in the grid's own order, so cells[i] goes with grid.items[i],
    // where i is line * 4 + column. Equal columns share an x, so a move down finds its nearest
    // node straight below.
    for (int line = 0; line < 8; ++line) {
        std::vector<InputJoystickButtonNode*> row;
        for (int column = 0; column < 4; ++column)
            row.push_back(&NodeAt("cell", {0.2f + 0.2f * column, 0.9f - 0.1f * line}));
        cells.insert(cells.end(), row.begin(), row.end());
        lines.push_back(&NodeList(ListType::ButtonLeftToRight, row));
    }
    InputJoystickButtonNode& stray = NodeAt("stray", {0.95f, 0.9f});
    // A fifth node in a line that has only four cells in the grid. It can take the focus, but the
    // following finds no cell for it.
    lines[0]->buttonNodes.push_back(&stray);
    auto& controller = focustest::ControllerOver<UI_ChooseClubOrCountryAll_IJC>(ListOfLists(ListType::TopToDownList, lines), cells[4]);
    controller.uiChooseClubOrCountryAllList = &grid;
    Drive(controller);

    Move(Rock::MoveDown);
    EXPECT_TRUE(Focused(*cells[8]));
    EXPECT_NEAR(controller.following.currentMoveYDes, 0.41f, 1e-5f);
    UntilStopped(controller);
    EXPECT_NEAR(grid.GetTransform().LocalPosition().y, 0.41f, 1e-5f);

    FocusOn(controller, cells[24]);
    Move(Rock::MoveDown);
    UntilStopped(controller);
    EXPECT_EQ(grid.GetTransform().LocalPosition().y, 2.756f) << "line 7 would ask for 2.76";

    // Capturing starts just before the move, so the error can only come from reaching the stray
    // node.
    engine::LogCapture log;
    FocusOn(controller, cells[3]);
    Move(Rock::MoveRight);
    EXPECT_TRUE(Focused(stray));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not find current node!"));
    // The focus has moved, but without a cell to follow no scroll starts and the grid keeps its
    // offset.
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::Stop);
    EXPECT_EQ(grid.GetTransform().LocalPosition().y, 2.756f);
}

// My Squad's formation list follows its tiles along x, into 0 to 0.78, with no range.
TEST_F(FocusControllerTest, TheFormationListFollowsItsTilesAlongX) {
    auto& formations = *engine::Scene::CreateObject("Formations")->Add<UI_MySquad_SquadList>();
    std::vector<InputJoystickButtonNode*> tiles;
    for (int i = 0; i < 12; ++i) {
        // Six tiles to a row, 0.2 apart in x, the second row 0.5 lower. They are children of the
        // list, so shifting the list shifts what is measured for each tile.
        engine::ScreenTexture& texture = widgettest::TextureAt("tile", {0.2f * (i % 6), 0.5f - 0.5f * (i / 6), 1.0f},
                                                               {0, 0, 20, 20}, &formations.Owner());
        formations.items.push_back(texture.Owner().Add<TopToDownListItem>());
        // The focus nodes have places of their own, apart from the tiles. A tile is matched to its
        // node by its order in the lists, not by where the node stands.
        tiles.push_back(&NodeAt("tileNode", {0.1f * i, 0.5f}));
    }
    InputJoystickButtonContainerList& squadList =
        ListOfLists(ListType::TopToDownList, {&NodeList(ListType::ButtonLeftToRight, {tiles.begin(), tiles.begin() + 6}),
                                              &NodeList(ListType::ButtonLeftToRight, {tiles.begin() + 6, tiles.end()})});
    InputJoystickButtonNode& squadNode = NodeAt("squad", {0.1f, 0.9f});
    // Three parts from top to bottom: the squad node, an empty list, and a list that holds the
    // formation list. The focus starts on tiles[3], inside the last one.
    InputJoystickButtonContainerList& tree = ListOfLists(
        ListType::TopToDownList, {&NodeList(ListType::ButtonTopToDown, {&squadNode}), &NodeList(ListType::ButtonTopToDown, {}),
                                  &ListOfLists(ListType::TopToDownList, {&squadList})});
    auto& controller = focustest::ControllerOver<UI_MySquad_IJC>(tree, tiles[3]);
    controller.uiMySquadSquadList = &formations;
    controller.SquadList = &squadList;
    controller.SquadCancel = tiles[3];
    controller.SetCurrentShowWindow(true);
    Drive(controller);

    Move(Rock::MoveRight);
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::MoveLeft) << "tile 4 stands at 0.8";
    UntilStopped(controller);
    // Tile 4 is at 0.8 and the band ends at 0.78, so the list goes to 0.78 - 0.8 = -0.02. A
    // negative offset is allowed here because this list has no range.
    EXPECT_NEAR(formations.GetTransform().LocalPosition().x, -0.02f, 1e-5f);
    Move(Rock::MoveRight);
    UntilStopped(controller);
    // Tile 5 is at 1.0 in the unmoved list, so the target is 0.78 - 1.0 = -0.22, measured from
    // rest and not from the current offset.
    EXPECT_NEAR(formations.GetTransform().LocalPosition().x, -0.22f, 1e-5f);
    EXPECT_EQ(formations.GetTransform().LocalPosition().y, 0.0f);
    Move(Rock::MoveLeft);
    // With the list at -0.22, tile 4 shows at 0.8 - 0.22 = 0.58, between 0 and 0.78.
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::Stop) << "tile 4 is inside now";
}

// Training's two lists share one target: a move into the other list takes the scroll over.
TEST_F(FocusControllerTest, TrainingsTwoListsShareOneScroll) {
    // Rows 0.122 apart from 0.875 downwards, each a child of the list object, so one offset on the
    // list carries them all.
    const auto rows = [](const char* name, int count) {
        auto* list = engine::Scene::CreateObject(name)->Add<UI_Traning_PlayerList>();
        for (int i = 0; i < count; ++i)
            list->items.push_back(widgettest::TextureAt("row", {0.0f, 0.875f - 0.122f * i, 1.0f}, {0, 0, 20, 20}, &list->Owner())
                                      .Owner()
                                      .Add<TopToDownListItem>());
        return list;
    };
    UI_Traning_PlayerList* players = rows("Players", 12);
    auto* cards = engine::Scene::CreateObject("Cards")->Add<UI_Traning_PlayerTrainingList>();
    for (int i = 0; i < 8; ++i)
        cards->items.push_back(widgettest::TextureAt("card", {0.0f, 0.827f - 0.18f * i, 1.0f}, {0, 0, 20, 20}, &cards->Owner())
                                   .Owner()
                                   .Add<TopToDownListItem>());
    std::vector<InputJoystickButtonNode*> playerNodes, cardNodes;
    for (int i = 0; i < 12; ++i) playerNodes.push_back(&NodeAt("player", {0.8f, 0.9f - 0.05f * i}));
    for (int i = 0; i < 8; ++i) cardNodes.push_back(&NodeAt("cardNode", {0.2f, 0.9f - 0.05f * i}));
    InputJoystickButtonContainerList& playerList = NodeList(ListType::ButtonTopToDown, playerNodes);
    InputJoystickButtonContainerList& cardList = NodeList(ListType::ButtonTopToDown, cardNodes);
    // The cards are on the left and the players on the right, with an empty list between them, all
    // inside one outer list. The controller is given the same two lists separately below, to tell
    // which of them holds the focus.
    InputJoystickButtonContainerList& tree = ListOfLists(
        ListType::TopToDownList,
        {&ListOfLists(ListType::LeftToRightList, {&cardList, &NodeList(ListType::ButtonTopToDown, {}), &playerList})});
    auto& controller = focustest::ControllerOver<UI_Training_IJC>(tree, cardNodes[5]);
    controller.uiTraningPlayerList = players;
    controller.uiTraningPlayerTrainingList = cards;
    controller.PlayerList = &playerList;
    controller.TraningCapacityList = &cardList;
    Drive(controller);

    Move(Rock::MoveDown);
    EXPECT_EQ(controller.following.currentMoveState, MoveMode::MoveTop) << "card 6 stands below 0";
    // Card 6 stands at 0.827 - 6 * 0.18 = -0.253, so the cards must rise by 0.253 to bring it up
    // to 0.
    EXPECT_NEAR(controller.following.currentMoveYDes, 0.253f, 1e-5f);
    // Only one frame has run since the cards began to scroll, and nothing waits for them to stop:
    // the focus changes lists while the following is busy.
    FocusOn(controller, playerNodes[7]);
    Move(Rock::MoveDown);
    // Read after the move, when the target already belongs to the players. Any later change of
    // this offset would mean that the cards are still being moved.
    const float cardsLeftAt = cards->GetTransform().LocalPosition().y;
    // Player 8 stands at 0.875 - 8 * 0.122 = -0.101, and the players' list has not moved yet, so
    // the target is 0.101.
    EXPECT_NEAR(controller.following.currentMoveYDes, 0.101f, 1e-5f) << "player 8 stands at -0.101";
    UntilStopped(controller);
    EXPECT_NEAR(players->GetTransform().LocalPosition().y, 0.101f, 1e-5f);
    EXPECT_EQ(cards->GetTransform().LocalPosition().y, cardsLeftAt) << "the cards' scroll was taken over";
}

// B on a remaining player's row (a Double node) clicks its second button; elsewhere it is only taken.
TEST_F(FocusControllerTest, TeamManagementsBClicksTheSecondButtonOfADoubleNode) {
    InputJoystickButtonNode& single = NodeAt("single", {0.2f, 0.5f});
    InputJoystickButtonNode& row = NodeAt("row", {0.8f, 0.5f});
    MyButton& release = *NodeAt("release", {0.9f, 0.5f}).button;
    row.currentButtonType = ButtonType::Double;
    // Both nodes carry the same second button, so the node's type is the only thing that can make
    // the two presses differ.
    single.B_button = row.B_button = &release;
    auto& controller =
        focustest::ControllerOver<UI_TeamManagement_IJC>(NodeList(ListType::ButtonLeftToRight, {&single, &row}), &single);
    // MyUpdate is called by hand in this test and no frames run, so each call sees just the input
    // that was put into the pool before it.
    Pool::ButtonJoystickBClicked = true;
    controller.MyUpdate();
    EXPECT_FALSE(Pool::ButtonJoystickBClicked);
    EXPECT_FALSE(release.isClick) << "not a Double node";
    Pool::currentRockType = Rock::MoveRight;
    // The direction and B wait in the same update. The click must come from the row, so the move
    // has to be handled first; in the other order B would meet the single node and do nothing.
    Pool::ButtonJoystickBClicked = true;
    controller.MyUpdate();
    EXPECT_TRUE(release.isClick);
    EXPECT_FALSE(row.button->isClick) << "A's button stays";
}

// The fixture screen walked with scripted keys, pad buttons and stick, each press clicking its
// button, the league table following the focus into its rows.
TEST_F(FocusControllerTest, AScriptedWalkMovesTheFocusAndPressesEachButton) {
    AndroidZandorInteract::IsTVModeGame = true;
    FocusFixtureScreen& screen = ShowWalk();
    for (const InputFrame& frame : focustest::WalkFrames()) backend.ScriptedInput().Push(frame);
    // One run frame for each scripted one, so the checks below see the state right after the last
    // input.
    Frames(static_cast<int>(focustest::WalkFrames().size()));
    EXPECT_EQ(screen.clicks, focustest::WalkClicks());
    EXPECT_EQ(screen.rowNodes->buttonNodes[focustest::kWalkEndRow]->CurrentButtonState(), InputJoystickButtonState::PressState)
        << "focused, then pressed, though with no button";
    EXPECT_EQ(screen.controller->IJBCL->currentFocusIndex, 0) << "in the rows";
    // The last row of the walk lies outside the table's band at rest, so the offset shows that the
    // following ran during the script and not only the focus.
    EXPECT_NEAR(screen.standings->Offset(), focustest::kWalkEndOffset, 1e-5f);
}

}  // namespace
