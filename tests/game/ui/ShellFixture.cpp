/*
 * Sets up and drives the shell without a window for the tests built on it. The constructor
 * installs the test host, resets the class-wide values and registers the shell's scenes; the
 * destructor undoes this in an order that keeps the host alive while the loop stops. Frames() is
 * the only way time passes here, and both Touch() and Launch() go through it. Because the values
 * reset by StartNewRun() are static, they would otherwise pass from one test to the next.
 */
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputFrame.h"
#include "game/data/GameData.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/host/BillingManager.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_Options.h"
#include "game/ui/screens/UI_SelectTeams.h"

ShellTest::ShellTest(float frameLength) : backend(frameLength), loop(backend) {
    engine::Host::Install(&host);
    StartNewRun();
    ShellScenes::Register();
}

// The loop stops while the host is still installed, and the host pointer is cleared before the
// `host` member it points to is destroyed. The second reset keeps this test's values from reaching
// a later one.
ShellTest::~ShellTest() {
    loop.Stop();
    engine::Host::Install(nullptr);
    StartNewRun();
}

// A class-wide value that a test can change needs a line here. The store and the host's answers
// are left as they are.
void ShellTest::StartNewRun() {
    AndroidZandorInteract::IsTVModeGame = false;
    AndroidZandorInteract::isDebugMode = false;
    AndroidZandorInteract::currentActivity = false;
    AndroidZandorInteract::isWaittingLaunch = true;
    AndroidZandorInteract::launchWaitTime = 0.0f;
    AndroidZandorInteract::zandorAdsType = AndroidZandorInteract::MoneyType::Golds;
    // Called for its effect alone; the result is dropped.
    AndroidZandorInteract::TakeRequestedAdvert();
    BillingManager::isZandorAdsReady = false;
    GameData::IsTVModeGame = nullptr;
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    GameLoadingControl::FirstStartGameForMoreGame = true;
    UISceneControl::uiFirstShow = UISceneFirstShow::UI_MainMenu;
    UI_Manage::uiUsingUILevel = UsingUILevel::Low;
    UI_MainMenu::IsFirstTimeLogin = true;
    UI_MainMenu::IsFirstTimeStartGame = false;
    UI_Options::whichCallMe = WhichCallMe::UI_MainMenu;
    UI_SelectTeams::shouldRangeNumber = true;
    UI_SelectTeams::leftTeamShowNumber = 0;
    UI_SelectTeams::rightTeamShowNumber = 0;
    UI_ChooseClubOrCountryList::CurrentShowNumber = 0;
    UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = 0;
    InputJoystickPool::ClearInputPool();
    engine::Screen::sleepTimeout = engine::Screen::kSystemSleepSetting;
    // A test that paused the game with scale 0 would otherwise leave the next one standing still.
    engine::Time::SetScale(1.0f);
    // Assigns into the existing object, so references to the current state stay valid and see the
    // fresh values.
    MatchState::Current() = MatchState{};
}

void ShellTest::Frames(int count) {
    for (int i = 0; i < count; ++i) loop.RunFrame();
}

// A tap pushes two input frames and a drag three, so the four frames run here outnumber them.
void ShellTest::Touch(engine::Vector2 from, engine::Vector2 to) {
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, from));
    if (from.x != to.x || from.y != to.y)
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Moved, to));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, to));
    Frames(4);
}

UI_Manage& ShellTest::Launch() {
    // Registered before the launch scene runs, since the screen manager loads this scene within
    // the first frame.
    engine::SceneManager::Register(std::string(UI_Manage::kLoadingScene), [this] { ++loadingSceneLoads; });
    engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
    Frames(1);
    return *UI_Manage::GetInstance();
}
