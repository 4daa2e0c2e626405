// The vertical scrolling lists: the limits of each member, a drag inside the list camera's
// viewport and the return to a limit, a tap on a row (the list's own hit test, or a row button's
// click), the gate, and the rows' culling.
#include "game/ui/framework/TopToDownList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/input/InputFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_StandingItemList.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

using engine::InputFrame;
using engine::TouchPhase;
using engine::Vector2;
using P = TouchPhase;

// A member that records the rows whose action ran.
template <class List>
class Recording : public List {
public:
    std::vector<int> actions;

protected:
    void RowAction(int index) override { actions.push_back(index); }
};

// Rows 300 × 30 pixels from their point rightwards and 15 up and down, each its own button.
void RegisterRows(const char* path) {
    engine::Templates::Register(path, [](engine::Object& root) {
        root.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScreenTexture* texture = root.Add<engine::ScreenTexture>();
        texture->SetTexture(widgettest::Picture("row"));
        texture->SetPixelInset({0.0f, -15.0f, 300.0f, 30.0f});
        TopToDownListItem* row = root.Add<TopToDownListItem>();
        row->bt_Choose = root.Add<MyButton>();
        row->bt_Choose->buttonActivedType = ButtonActivedType::None;
        row->objectEmptyObject = engine::Scene::CreateObject("Content", &root);
    });
}

class VerticalListTest : public ShellTest {
protected:
    void SetUp() override {
        for (const char* path : {UI_Transfers_PlayersList::kItemTemplate, UI_StandingItemList::kItemTemplate,
                                 UI_ChooseClubOrCountryAllList::kItemTemplate, UI_Traning_PlayerList::kItemTemplate,
                                 UI_FixtureItemList::kItemTemplate, UI_MySquad_SubstuteList::kItemTemplate,
                                 UI_Store_TrainingList::kItemTemplate, UI_TeamManagementRemainList::kItemTemplate,
                                 UI_Traning_PlayerTrainingList::kItemTemplate})
            RegisterRows(path);
        camera = engine::Scene::CreateObject("ListCamera")->Add<engine::Camera>();
    }

    // The offer list over `rows` players: its viewport spans x 394 to 768 and y 68.6 to 382 pixels;
    // row 0 stands at y 342.
    Recording<UI_Transfers_PlayersList>& Offer(int rows) {
        auto* list = engine::Scene::CreateObject("Offer")->Add<Recording<UI_Transfers_PlayersList>>();
        list->BuildRows(camera, rows);
        Frames(1);
        return *list;
    }
    void Touch(P phase, Vector2 at) {
        backend.ScriptedInput().Push(InputFrame().AddTouch(0, phase, at));
        Frames(1);
    }
    // A touch from `from`, moved by each step in turn, then lifted where it stands.
    void Drag(Vector2 from, const std::vector<Vector2>& steps, P end = P::Ended) {
        Touch(P::Began, from);
        for (const Vector2 step : steps) Touch(P::Moved, from = from + step);
        Touch(end, from);
    }
    // A press moved once, lifted at `release`.
    void Tap(Vector2 from, Vector2 movedTo, Vector2 release) {
        Touch(P::Began, from);
        Touch(P::Moved, movedTo);
        Touch(P::Ended, release);
    }

    engine::Camera* camera = nullptr;
    static constexpr Vector2 kRow0{500.0f, 342.0f};
};

TEST_F(VerticalListTest, EachMemberHasItsLimits) {
    EXPECT_NEAR(UI_ChooseClubOrCountryAllList::Layout(ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub).MaxY, 2.76f, 1e-6f);
    EXPECT_NEAR(UI_FixtureItemList::Layout().MaxY, 2.76f, 1e-6f);
    EXPECT_NEAR(UI_MySquad_SubstuteList::Layout(camera).MaxY, 0.238f, 1e-6f);
    EXPECT_NEAR(UI_StandingItemList::Layout(camera).MaxY, 4.76f, 1e-6f);
    EXPECT_EQ(UI_Store_TrainingList::Layout(camera).MaxY, 0.85f);
    EXPECT_EQ(UI_MySquad_SquadList::Layout(camera).MinY, -0.35f);
    EXPECT_EQ(UI_MySquad_SquadList::Layout(camera).MoveMinYOffset, -0.15f);
    EXPECT_EQ(UI_Transfers_PlayersList::Layout(camera, 8).MaxY, 0.0001f) << "8 rows fit";
    EXPECT_NEAR(UI_Transfers_PlayersList::Layout(camera, 9).MaxY, 0.12f, 1e-6f);
    UI_Transfers_PlayersList& offer = Offer(9);
    offer.SetShowNumber(8);
    EXPECT_EQ(offer.listItemPara.MaxY, 0.0001f) << "recomputed for the rows shown";
    EXPECT_EQ(camera->Viewport(), (engine::Rect{0.493f, 0.143f, 0.467f, 0.653f}));
    EXPECT_NEAR(offer.items[2]->GetTransform().LocalPosition().y, 0.872f - 0.248f, 1e-6f);
    UI_Store_TrainingList& cards = *engine::Scene::CreateObject("Cards")->Add<UI_Store_TrainingList>();
    cards.CreatTrainingList(nullptr, camera);
    EXPECT_NEAR(cards.items[5]->GetTransform().LocalPosition().x, 0.52f, 1e-6f);
    EXPECT_NEAR(cards.items[5]->GetTransform().LocalPosition().y, 0.83f - 0.42f, 1e-6f);
}

// 48 pixels on a 480-pixel screen is 0.1 of it: a MoveSpeed 3 list moves 0.3. A list whose rows
// fit takes at most one step beyond 0.0001 + 0.2 and goes back to 0.0001 on release; downwards
// no step starts at or below -0.2.
TEST_F(VerticalListTest, AShortListStepsOnceBeyondItsAllowanceAndReturnsOnRelease) {
    UI_Transfers_PlayersList& offer = Offer(8);
    Touch(P::Began, kRow0);
    for (int i = 1; i <= 3; ++i) Touch(P::Moved, kRow0 + Vector2{0.0f, 48.0f * i});
    EXPECT_NEAR(offer.Offset(), 0.3f, 1e-5f) << "one step of 0.3, then none";
    Touch(P::Ended, kRow0 + Vector2{0.0f, 144.0f});
    EXPECT_EQ(offer.Offset(), 0.0001f) << "back in the frame of the release";

    struct Case {
        float from;
        float after;
    };
    for (const Case c : {Case{0.0f, -0.3f}, Case{-0.19f, -0.34f}, Case{-0.2f, -0.2f}, Case{-0.25f, -0.25f}}) {
        offer.GetTransform().SetLocalPosition({0.0f, c.from, 0.0f});
        Touch(P::Began, kRow0);
        Touch(P::Moved, kRow0 - Vector2{0.0f, 24.0f});
        Touch(P::Moved, kRow0 - Vector2{0.0f, 48.0f});
        EXPECT_NEAR(offer.Offset(), c.after, 1e-5f) << "from " << c.from;
        Touch(P::Ended, kRow0 - Vector2{0.0f, 48.0f});
        EXPECT_EQ(offer.Offset(), 0.0f);
    }
}

TEST_F(VerticalListTest, AReleaseBetweenTheLimitsStaysAndBeyondThemSnapsThatFrame) {
    auto& table = *engine::Scene::CreateObject("Table")->Add<UI_StandingItemList>();
    table.Show(camera);
    camera->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    Drag({400, 100}, {{0, 96}, {0, 96}});
    EXPECT_NEAR(table.Offset(), 1.2f, 1e-5f) << "released between the limits";
    table.GetTransform().SetLocalPosition({0.0f, 4.7f, 0.0f});
    Drag({400, 100}, {{0, 48}});
    EXPECT_EQ(table.Offset(), 4.76f);
    Drag({400, 300}, {{0, -200}});
    EXPECT_NEAR(table.Offset(), 4.76f - 1.25f, 1e-5f);

    // A touch that begins outside the viewport is ignored, also when it slides inside.
    camera->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    Drag({100, 100}, {{400, 0}, {0, 96}});
    EXPECT_NEAR(table.Offset(), 4.76f - 1.25f, 1e-5f);
}

// The mouse wheel over the viewport: a notch is a drag of a tenth of the screen's height (0.3 on a
// MoveSpeed 3 list) and a release, toward the user showing the rows further on; beyond a limit the
// list comes back at once. Elsewhere, during a drag and with the gate closed it does nothing.
TEST_F(VerticalListTest, TheWheelOverTheListScrollsItAsADragOfTheSameLengthWould) {
    auto& table = *engine::Scene::CreateObject("Table")->Add<UI_StandingItemList>();
    table.Show(camera);
    camera->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    const auto wheel = [this](float notches, Vector2 pointer, InputFrame frame = {}) {
        frame.mouseWheel = {0.0f, notches};
        frame.mousePosition = pointer;
        backend.ScriptedInput().Push(frame);
        Frames(1);
    };
    const Vector2 over{600.0f, 200.0f};
    wheel(-2.0f, over);
    EXPECT_NEAR(table.Offset(), 0.6f, 1e-5f);
    Drag(over, {{0, 96}});
    EXPECT_NEAR(table.Offset(), 1.2f, 1e-5f) << "as far as a drag of 96 pixels";
    wheel(1.0f, over);
    EXPECT_NEAR(table.Offset(), 0.9f, 1e-5f);
    wheel(-1.0f, {100.0f, 200.0f});
    EXPECT_NEAR(table.Offset(), 0.9f, 1e-5f) << "the pointer beside the viewport";
    wheel(8.0f, over);
    EXPECT_EQ(table.Offset(), 0.0f) << "past the top: back at once";
    table.GetTransform().SetLocalPosition({0.0f, 4.7f, 0.0f});
    wheel(-1.0f, over);
    EXPECT_EQ(table.Offset(), 4.76f) << "past the end";
    Touch(P::Began, over);
    wheel(-1.0f, over, InputFrame().AddTouch(0, P::Stationary, over));
    EXPECT_EQ(table.Offset(), 4.76f) << "a finger drags it";
    Touch(P::Ended, over);

    Recording<UI_Transfers_PlayersList>& offer = Offer(12);
    offer.DisableButtons();
    wheel(-1.0f, kRow0);
    EXPECT_EQ(offer.Offset(), 0.0f) << "the gate";
    offer.EnableButtons();
    wheel(-1.0f, kRow0);
    EXPECT_NEAR(offer.Offset(), 0.3f, 1e-5f);
}

// A touch the platform cancels ends the gesture as a release: back on the limit it passed, and
// no row's action.
TEST_F(VerticalListTest, ACancelledTouchEndsTheGestureWithoutARowsAction) {
    Recording<UI_Transfers_PlayersList>& offer = Offer(8);
    Drag(kRow0, {{0, 5}}, P::Canceled);
    EXPECT_TRUE(offer.actions.empty());
    EXPECT_EQ(offer.Offset(), 0.0001f);
    EXPECT_FALSE(offer.touchPictureArea);
}

// The own hit test: a press on a row, a purely vertical drag and a release still on that row (as
// it now stands: the list moves about twice as far as the finger) run its action; a drag of more
// than 5 % both across and along disarms it.
TEST_F(VerticalListTest, ARowsTapMayDragAlongTheListButNotAcrossIt) {
    Recording<UI_Transfers_PlayersList>& offer = Offer(8);
    Tap(kRow0, kRow0 - Vector2{0, 24}, kRow0 - Vector2{0, 47});
    EXPECT_EQ(offer.actions, std::vector<int>{0}) << "a drag of 5 % along the list";
    Tap(kRow0, kRow0 + Vector2{48, -28.8f}, kRow0 + Vector2{48, -56});
    EXPECT_EQ(offer.actions, std::vector<int>{0}) << "6 % by 6 %: disarmed, though released on the row";
    Tap(kRow0, kRow0 + Vector2{30, -28.8f}, kRow0 + Vector2{30, -56});
    EXPECT_EQ(offer.actions, (std::vector<int>{0, 0})) << "across by less than 5 %";
    Tap(kRow0 - Vector2{0, 39}, kRow0 - Vector2{0, 39}, kRow0 - Vector2{0, 39});
    EXPECT_EQ(offer.actions, (std::vector<int>{0, 0, 1}));
    Tap(kRow0, kRow0 - Vector2{0, 24}, kRow0 - Vector2{0, 24});
    EXPECT_EQ(offer.actions, (std::vector<int>{0, 0, 1})) << "released off the row";

    // Only the rows shown take a touch.
    offer.SetShowNumber(1);
    Tap(kRow0 - Vector2{0, 39}, kRow0 - Vector2{0, 39}, kRow0 - Vector2{0, 39});
    EXPECT_EQ(offer.actions, (std::vector<int>{0, 0, 1}));
}

TEST_F(VerticalListTest, ASecondFingerIsIgnored) {
    UI_Transfers_PlayersList& offer = Offer(8);
    backend.ScriptedInput().Push(InputFrame().AddTouch(0, P::Began, kRow0).AddTouch(1, P::Began, {700, 100}));
    backend.ScriptedInput().Push(InputFrame().AddTouch(0, P::Moved, kRow0 + Vector2{0, 48}).AddTouch(1, P::Moved, {700, 300}));
    backend.ScriptedInput().Push(InputFrame().AddTouch(0, P::Stationary, kRow0 + Vector2{0, 48}).AddTouch(1, P::Ended, {700, 300}));
    Frames(3);
    EXPECT_NEAR(offer.Offset(), 0.3f, 1e-5f);
    EXPECT_TRUE(offer.touchPictureArea) << "the second finger's lift ends nothing";
}

TEST_F(VerticalListTest, AClosedGateStopsTheListAndItsRowsButtons) {
    Recording<UI_Transfers_PlayersList>& offer = Offer(8);
    offer.DisableButtons();
    EXPECT_EQ(offer.items[3]->bt_Choose->buttonState, ButtonState::Disable);
    Drag(kRow0, {{0, 48}});
    EXPECT_EQ(offer.Offset(), 0.0f);
    EXPECT_TRUE(offer.actions.empty());
    offer.EnableButtons();
    EXPECT_EQ(offer.items[3]->bt_Choose->buttonState, ButtonState::Normal);

    // In TV mode a row's button clicked by its focus node runs the row, which becomes the touched one.
    AndroidZandorInteract::IsTVModeGame = true;
    offer.items[3]->bt_Choose->isClick = true;
    Frames(1);
    EXPECT_EQ(offer.actions, std::vector<int>{3});
    EXPECT_EQ(offer.touchingIndex, 3);
    EXPECT_FALSE(offer.items[3]->bt_Choose->isClick);
}

// The training player list: the row the previous touch armed answers only after another row has.
TEST_F(VerticalListTest, TheTrainingPlayerListSkipsTheRowArmedBefore) {
    auto& players = *engine::Scene::CreateObject("Players")->Add<Recording<UI_Traning_PlayerList>>();
    players.renderCam = camera;
    players.BuildRows(20);
    Frames(1);
    const auto rowPoint = [&](int i) {
        return engine::Vector2{camera->PixelViewport().x + 10.0f,
                               camera->PixelViewport().y + camera->PixelViewport().height * (0.875f - 0.122f * i)};
    };
    for (const int row : {2, 2, 1, 2}) Tap(rowPoint(row), rowPoint(row), rowPoint(row));
    EXPECT_EQ(players.actions, (std::vector<int>{2, 1, 2}));
}

// Rows that are buttons: a click runs the row's action unless the touch moved more than 1 % of
// the screen's width; in TV mode every click passes.
TEST_F(VerticalListTest, AButtonRowsTapMovedOverOnePercentOfTheWidthDoesNothing) {
    engine::Scene::CreateObject(UI_ChooseClubOrCountryAllList::kCameraObject)->Add<engine::Camera>();
    auto& grid = *engine::Scene::CreateObject("Grid")->Add<Recording<UI_ChooseClubOrCountryAllList>>();
    grid.Show(ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub);
    Frames(1);
    AndroidZandorInteract::IsTVModeGame = true;
    grid.items[5]->bt_Choose->isClick = true;
    Frames(1);
    EXPECT_EQ(grid.actions, std::vector<int>{5}) << "no touch on a TV box: a focus press passes";
    AndroidZandorInteract::IsTVModeGame = false;

    const engine::Rect viewport = grid.listItemPara.renderCamera->PixelViewport();
    const Vector2 cell0{viewport.x + 10.0f, viewport.y + 10.0f};
    Drag(cell0, {{8, 0}});
    Frames(1);
    EXPECT_EQ(grid.actions, (std::vector<int>{5, 0})) << "8 pixels: 1 % of 800";
    Drag(cell0, {{9, 0}});
    Frames(1);
    EXPECT_EQ(grid.actions, (std::vector<int>{5, 0}));
    EXPECT_FALSE(grid.items[0]->bt_Choose->isClick) << "the click is taken all the same";
}

// A row measures itself at its first frame and switches its content off out of view, staying
// active itself; bad set-ups only log.
TEST_F(VerticalListTest, ARowSwitchesItsContentOffOutOfViewAndKeepsRunning) {
    engine::LogCapture log;
    camera->SetViewport({0.0f, 0.0f, 0.5f, 0.5f});
    engine::ScreenTexture& texture = widgettest::TextureAt("Row", {0.5f, 0.5f, 1.0f}, {0, 0, 100, 60});
    TopToDownListItem& row = *texture.Owner().Add<TopToDownListItem>();
    row.renderCamera = camera;
    engine::Object& content = *engine::Scene::CreateObject("Content", &row.Owner());
    engine::Object& deep = *engine::Scene::CreateObject("Deep", &content);
    row.objectEmptyObject = &content;
    Frames(1);
    EXPECT_EQ(row.relativeWidthHeight, (Vector2{0.25f, 0.25f})) << "of the camera's 400 x 240 pixels";
    EXPECT_TRUE(row.isInScreen());

    const auto placeAt = [&](float x, float y) {
        texture.GetTransform().SetLocalPosition({x, y, 1.0f});
        Frames(1);
    };
    placeAt(-0.3f, 0.5f);
    EXPECT_FALSE(content.ActiveSelf());
    EXPECT_FALSE(deep.ActiveSelf());
    EXPECT_TRUE(row.Owner().ActiveSelf()) << "the row keeps running";
    placeAt(-0.2f, 0.5f);
    EXPECT_TRUE(content.ActiveSelf() && deep.ActiveSelf()) << "its right edge is back in view";
    for (const Vector2 out : {Vector2{1.01f, 0.5f}, Vector2{0.5f, 1.01f}, Vector2{0.5f, -0.26f}}) {
        placeAt(out.x, out.y);
        EXPECT_FALSE(content.ActiveSelf()) << out;
        placeAt(0.5f, 0.5f);
        EXPECT_TRUE(content.ActiveSelf()) << out;
    }

    engine::Object& bare = *engine::Scene::CreateObject("Bare");
    bare.Add<TopToDownListItem>();
    engine::ScreenTexture& negative = widgettest::TextureAt("Negative", {0.5f, 0.5f, 1.0f}, {0, 0, -10, 20});
    negative.Owner().Add<TopToDownListItem>();
    engine::Camera* none = engine::Scene::CreateObject("NoCamera")->Add<engine::Camera>();
    none->SetViewport({0.0f, 0.0f, 0.0f, 0.0f});
    engine::ScreenTexture& unseen = widgettest::TextureAt("Unseen", {0.5f, 0.5f, 1.0f}, {0, 0, 10, 20});
    TopToDownListItem& unseenRow = *unseen.Owner().Add<TopToDownListItem>();
    unseenRow.renderCamera = none;
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "add guitexture to Bare"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Negative's  pixelInset.width or height could't < 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unseen"));
    EXPECT_EQ(unseenRow.relativeWidthHeight, Vector2{}) << "no NaN from a camera of no size";
}

}  // namespace
