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
// The interface is drawn over whatever the scene draws, in bands of layers, each band by a camera
// of its own over the bands before it: the screens and the menu background; the scrolled lists'
// rows (and the layers of the lists that screen templates draw with cameras of their own, 7, 9 and
// 10, at depth 12); what a screen floats over its lists (a dragged row, the players' comparison);
// a lesson's overlay; the prompt and exit dialogs; the loading curtain. So the curtain covers
// everything, and a lesson everything it explains, lists included.

#include <cstdint>
#include <string_view>

namespace engine {
class Camera;
class Object;
}  // namespace engine

class ShellScenes {
public:
    static constexpr std::string_view LaunchSceneName = "GameStartUp";
    // The interface's layers, band by band.
    static constexpr int kScreenLayer = 5;
    static constexpr int kListLayer = 6;
    static constexpr int kFloatingLayer = 14;
    static constexpr int kLessonLayer = 11;
    static constexpr int kDialogLayer = 12;
    static constexpr int kCurtainLayer = 13;
    // Every layer of the interface, the templates' own list layers included: the match's camera
    // draws none of them.
    static constexpr uint32_t kInterfaceLayers = (1u << kScreenLayer) | (1u << kListLayer) | (1u << 7) | (1u << 9) | (1u << 10) |
                                                 (1u << kFloatingLayer) | (1u << kLessonLayer) | (1u << kDialogLayer) | (1u << kCurtainLayer);
    // The loading scene's spinner, over the curtain.
    static constexpr int kLoadingLayer = 8;

    struct InterfaceCameras {
        engine::Camera* screens;
        engine::Camera* lists;  // "CameraLayer2"
    };
    // The cameras of the interface's bands, under `parent` (none: at the scene's root).
    static InterfaceCameras AddInterfaceCameras(engine::Object* parent);

    // Registers the four scenes (and the templates the match and the screens are built from).
    static void Register();

    static void BuildLaunch();
    static void BuildLoading();
    static void BuildMenus();
    static void BuildMatch();
};
