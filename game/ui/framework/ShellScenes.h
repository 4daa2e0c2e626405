#pragma once
// The game's scenes around the match, and the match scene's start:
// - the launch scene: the start-up, the host bridge, the billing receiver (after the bridge, whose
//   activity it uses) and the shell that survives every scene: the screen manager (with the
//   remote's input manager beside it) and the 29 screen creators, its screen camera, the camera
//   of the scrolled lists ("CameraLayer2", handed to the league table and the club and country
//   chooser, and used by the all-teams grid), the curtain,
//   the menu background, the prompt dialog, the money display (from its own template) and the
//   exit dialog;
// - "GameLoading": the spinner, its camera and the loading control;
// - "UIScene": the menu music and button sounds, and the menu scene's start;
// - "football": the match scene, without the screens' layer on its camera, and its start.
// The screens are drawn by the shell's camera, on their own layer, over whatever the scene draws.

#include <string_view>

class ShellScenes {
public:
    static constexpr std::string_view LaunchSceneName = "GameStartUp";
    // The layer of the screens and the curtain, and of the loading scene's spinner.
    static constexpr int kScreenLayer = 5;
    static constexpr int kLoadingLayer = 8;
    // The layer of the scrolled lists' rows.
    static constexpr int kListLayer = 6;

    // Registers the four scenes (and the templates the match and the screens are built from).
    static void Register();

    static void BuildLaunch();
    static void BuildLoading();
    static void BuildMenus();
    static void BuildMatch();
};
