/*
 * Puts a logging screen behind each of the screens' template paths, so a test can see which calls
 * a screen manager made and in what order. The FixtureScreens constructor walks
 * ScreenTemplatePaths and registers a builder for each path; a builder adds one screen component
 * to the instance's root. Each screen derives from Logged, which writes to the shared list behind
 * Calls and, on a showing, to the shared LastShow. TakeCalls joins that list and empties it, so a
 * test reads the log in stages. The destructor unregisters the same paths, so the templates last
 * only as long as the object.
 */
#include "tests/game/ui/FixtureScreens.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"

namespace {

// The prefix is the name of the object that holds the screen, so two screens of the same class are
// told apart by their objects' names.
void Log(const engine::Component& screen, const std::string& call) {
    FixtureScreens::Calls().push_back(screen.Owner().Name() + ":" + call);
}

// The screen pattern with every call logged.
template <class T, class Face = UIScreen>
class Logged : public UIScreenPattern<T, Face> {
public:
    void Hide() override {
        // Logged before the base runs, so whatever the base sets off in turn lands after this
        // entry. The same order holds for the two button calls.
        Log(*this, "Hide");
        UIScreenPattern<T, Face>::Hide();
    }
    void EnableButtons() override {
        Log(*this, "Enable");
        UIScreenPattern<T, Face>::EnableButtons();
    }
    void DisableButtons() override {
        Log(*this, "Disable");
        UIScreenPattern<T, Face>::DisableButtons();
    }

protected:
    void OnShow(const UIShowArguments& arguments) override {
        Log(*this, "Show");
        // A single record serves all the screens, so each showing overwrites the one before. The
        // values go in by position and must keep the order of ShownWith's fields.
        FixtureScreens::LastShow() = {arguments.creator, arguments.chooserKind, arguments.renderCamera,
                                      arguments.content};
    }
};

class PlainScreen : public Logged<PlainScreen> {};

class PadScreen : public Logged<PadScreen, UI_DoubleTouchBase> {
public:
    void MyUpdate() override { Log(*this, "MyUpdate"); }
    void SetRockStartPosition(engine::Vector2 p) override {
        // std::to_string writes a float with six decimals, so (0.5, 0.25) is logged as
        // "SetRockStartPosition(0.500000,0.250000)".
        Log(*this, "SetRockStartPosition(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
    }
    void InitRockPosition() override { Log(*this, "InitRockPosition"); }
    void SetRockPosition(engine::Vector2, engine::Vector2, bool out) override {
        // Both positions are left out of the entry; only the out flag can be checked from the log.
        Log(*this, std::string("SetRockPosition(") + (out ? "out" : "in") + ")");
    }
    void ButtonAFirstTouch() override { Log(*this, "ButtonAFirstTouch"); }
    void ButtonAContinueTouched(float) override { Log(*this, "ButtonAContinueTouched"); }
    void ButtonAFinishedTouched() override { Log(*this, "ButtonAFinishedTouched"); }
};

class HudScreen : public Logged<HudScreen, UI_PlayingUIBase> {
public:
    void UpdateScore() override { Log(*this, "UpdateScore"); }
    void SetShowAddTime(bool showing) override { Log(*this, std::string("SetShowAddTime(") + (showing ? "on" : "off") + ")"); }
    void ShowPauseButton(bool showing) override {
        Log(*this, std::string("ShowPauseButton(") + (showing ? "on" : "off") + ")");
    }
};

class MenuScreen : public Logged<MenuScreen, UI_MainMenuBase> {
public:
    void ShowLimitedTimeBuy(bool show) override {
        Log(*this, std::string("ShowLimitedTimeBuy(") + (show ? "on" : "off") + ")");
    }
};

class TeamScreen : public Logged<TeamScreen, UI_TeamManagementBase> {
public:
    void DeleteCurrentPlayer() override { Log(*this, "DeleteCurrentPlayer"); }
};

template <class Screen>
engine::TemplateBuilder With() {
    // The screen type is fixed when With is instantiated, so the lambda captures nothing and can
    // outlive this call.
    return [](engine::Object& root) { root.Add<Screen>(); };
}

engine::TemplateBuilder BuilderFor(std::string_view path) {
    if (path == "UIPrefab/UI_DoubleTouch") return With<PadScreen>();
    if (path == "UIPrefab/UI_PlayingUI") return With<HudScreen>();
    if (path == "UIPrefab/UI_MainMenu") return With<MenuScreen>();
    if (path == "UIPrefab/UI_TeamManagement") return With<TeamScreen>();
    // A path with no extra creator calls falls through to the plain screen, so a new path needs a
    // line here only when its creator asks for more than UIScreen.
    return With<PlainScreen>();
}

}  // namespace

const std::vector<std::string_view>& ScreenTemplatePaths() {
    // Built once on the first call. The views point at string literals, which last for the whole
    // program.
    static const std::vector<std::string_view> paths = {
        "UIPrefab/UI_DoubleTouch",
        "UIPrefab/UI_PlayingUI",
        "UIPrefab/UI_GamePause",
        "UIPrefab/UI_MainMenu",
        "UIPrefab/UI_ChooseClubOrCountry_HighLevel",
        "UIPrefab/UI_ChooseClubOrCountry",
        "UIPrefab/UI_ChooseClubOrCountryAll",
        "UIPrefab/UI_Career",
        "UIPrefab/UI_TeamManagement",
        "UIPrefab/UI_Standing",
        "UIPrefab/UI_ChooseKits",
        "UIPrefab/UI_MySquad",
        "UIPrefab/UI_GroupStage",
        "UIPrefab/UI_GroupStageAll",
        "UIPrefab/UI_SelectTeams",
        "UIPrefab/UI_Options",
        "UIPrefab/UI_Transfers",
        "UIPrefab/UI_Tranning",
        "UIPrefab/UI_Store",
        "UIPrefab/UI_GameStart",
        "UIPrefab/UI_GameOver",
        "UIPrefab/UI_GameOver_ShowCoins",
        "UIPrefab/UI_Fixture",
        "UIPrefab/UI_PlayingBack",
        "UIPrefab/UI_Tutorial",
        "UIPrefab/UI_Help",
        "UIPrefab/UI_LimitedTimeBuy",
        "UIPrefab/UI_LoginAward",
        "UIPrefab/UI_Club_HintsShouldTraning",
    };
    return paths;
}

FixtureScreens::FixtureScreens() {
    for (const std::string_view path : ScreenTemplatePaths()) engine::Templates::Register(std::string(path), BuilderFor(path));
    // The log outlives the object, so entries from an earlier fixture are dropped here.
    Calls().clear();
}

FixtureScreens::~FixtureScreens() {
    for (const std::string_view path : ScreenTemplatePaths()) engine::Templates::Unregister(path);
}

std::vector<std::string>& FixtureScreens::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string FixtureScreens::TakeCalls() {
    std::string joined;
    // The separator depends on what is already joined: the first call gets none, so "a" and "b"
    // give "a b" and an empty log gives an empty string.
    for (const std::string& call : Calls()) joined += (joined.empty() ? "" : " ") + call;
    Calls().clear();
    return joined;
}

ShownWith& FixtureScreens::LastShow() {
    static ShownWith shown;
    return shown;
}
