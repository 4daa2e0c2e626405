/*
 * Builds in code the launch, loading and menu scenes and extends the match scene. Register gives
 * the scene manager one builder for each. The launch builder alone makes the interface shell, a
 * tree under one UI_Manage object with the cameras, the screen creators, the curtain and the
 * shared windows; the other builders add no screens of their own. Objects and cameras meet through
 * layers: each overlay camera draws one layer, and its depth decides what it covers.
 */
#include "game/ui/framework/ShellScenes.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/GamePlayingUIControl.h"
#include "game/ui/framework/InputJoystickManager.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/SystemStartSetUp.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/host/BillingManager.h"
#include "game/ui/screens/MatchScreens.h"

namespace {

using engine::Object;
using engine::Scene;
using engine::Vector3;

// The interface's cameras by band, each over the ones before; the templates' own list cameras
// stand at 12, between the lists and the lessons.
constexpr float kScreenCameraDepth = 10.0f;
// Over the screens at 10, so that a list covers the screen it belongs to.
constexpr float kListCameraDepth = 11.0f;
// Half a step, since 12 is taken by the templates' list cameras and 13 by the lessons.
constexpr float kFloatingCameraDepth = 12.5f;
constexpr float kLessonCameraDepth = 13.0f;
// Over the lessons, so that a prompt is not covered by one.
constexpr float kDialogCameraDepth = 14.0f;
// The highest of the shell's own cameras, so the curtain hides all the others draw.
constexpr float kCurtainCameraDepth = 15.0f;
// Has to stay above the curtain's 15, or the curtain's full-screen picture would cover the
// spinner.
constexpr float kSpinnerCameraDepth = 20.0f;
// The menu background is behind the screens of its band.
constexpr float kBackgroundZ = 0.0f;
constexpr float kCurtainZ = 100.0f;
// The spinner stands this far in front of its camera, this large.
constexpr float kSpinnerDistance = 10.0f;
constexpr float kSpinnerSize = 1.1f;

constexpr const char* kListCameraName = "CameraLayer2";
constexpr const char* kMoneyShowTemplate = "UIPrefab/UI_GameMoneyShow";
constexpr const char* kGameWindowTemplate = "UIPrefab/UI_GameWindow";
constexpr const char* kExitTheGameTemplate = "UIPrefab/UI_ExitTheGame";

// The layer has to be 0 to 31, as a wider shift of a 32-bit value is undefined; layer 3 gives 8.
constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

engine::Camera* OverlayCamera(const char* name, Object* parent, float depth, int layer) {
    engine::Camera* camera = Scene::CreateObject(name, parent)->Add<engine::Camera>();
    camera->SetDepth(depth);
    // Clearing depth only keeps the picture of the cameras drawn before; clearing the colour too
    // would wipe it out.
    camera->SetClear(engine::ClearMode::DepthOnly);
    camera->SetLayerMask(LayerBit(layer));
    return camera;
}

// A screen texture over the whole screen.
engine::ScreenTexture* FullScreenPicture(Object& object, int layer, const char* texture, float z) {
    object.SetLayer(layer);
    // Screen textures are placed in fractions of the screen, so 0.5 is the middle at any
    // resolution. The position is local and relies on the parent standing at the origin.
    object.GetTransform().SetLocalPosition({0.5f, 0.5f, z});
    engine::ScreenTexture* picture = object.Add<engine::ScreenTexture>();
    picture->SetTexture(engine::TextureRegistry::Shared().Load(texture));
    return picture;
}

// Creator needs a renderCamera field that takes a camera pointer. It is set straight after the
// component is added, within the same build, so that it is there by the creator's first frame.
template <class Creator>
void AddCreator(Object& shell, engine::Camera* camera, const char* name) {
    Scene::CreateObject(name, &shell)->Add<Creator>()->renderCamera = camera;
}

// A new screen's creator needs a line here to be part of the shell. The two cameras draw different
// layers, kScreenLayer and kListLayer, so the one passed has to suit the layer of what the creator
// shows.
void AddCreators(Object& shell, engine::Camera* camera, engine::Camera* listCamera) {
    AddCreator<UI_DoubleTouch_Creator>(shell, camera, "UI_DoubleTouch_Creator");
    AddCreator<UI_PlayingUI_Creator>(shell, camera, "UI_PlayingUI_Creator");
    AddCreator<UI_GamePause_Creator>(shell, camera, "UI_GamePause_Creator");
    AddCreator<UI_MainMenu_Creator>(shell, camera, "UI_MainMenu_Creator");
    AddCreator<UI_ChooseClubOrCountry_HighLevel_Creator>(shell, listCamera, "UI_ChooseClubOrCountry_HighLevel_Creator");
    AddCreator<UI_ChooseClubOrCountry_Creator>(shell, listCamera, "UI_ChooseClubOrCountry_Creator");
    AddCreator<UI_ChooseClubOrCountryAll_Creator>(shell, camera, "UI_ChooseClubOrCountryAll_Creator");
    AddCreator<UI_Career_Creator>(shell, camera, "UI_Career_Creator");
    AddCreator<UI_TeamManagement_Creator>(shell, listCamera, "UI_TeamManagement_Creator");
    AddCreator<UI_Standing_Creator>(shell, listCamera, "UI_Standing_Creator");
    AddCreator<UI_ChooseKits_Creator>(shell, camera, "UI_ChooseKits_Creator");
    AddCreator<UI_MySquad_Creator>(shell, listCamera, "UI_MySquad_Creator");
    AddCreator<UI_GroupStage_Creator>(shell, camera, "UI_GroupStage_Creator");
    AddCreator<UI_GroupStageAll_Creator>(shell, camera, "UI_GroupStageAll_Creator");
    AddCreator<UI_SelectTeams_Creator>(shell, camera, "UI_SelectTeams_Creator");
    AddCreator<UI_Options_Creator>(shell, camera, "UI_Options_Creator");
    AddCreator<UI_Transfers_Creator>(shell, listCamera, "UI_Transfers_Creator");
    AddCreator<UI_Training_Creator>(shell, listCamera, "UI_Training_Creator");
    AddCreator<UI_Store_Creator>(shell, listCamera, "UI_Store_Creator");
    AddCreator<UI_GameStart_Creator>(shell, camera, "UI_GameStart_Creator");
    AddCreator<UI_GameOver_Creator>(shell, camera, "UI_GameOver_Creator");
    AddCreator<UI_GameOver_ShowCoins_Creator>(shell, camera, "UI_GameOver_ShowCoins_Creator");
    AddCreator<UI_Fixture_Creator>(shell, camera, "UI_Fixture_Creator");
    AddCreator<UI_PlayingBack_Creator>(shell, camera, "UI_PlayingBack_Creator");
    AddCreator<UI_Tutorial_Creator>(shell, camera, "UI_Tutorial_Creator");
    AddCreator<UI_Help_Creator>(shell, camera, "UI_Help_Creator");
    AddCreator<UI_LimitedTimeBuy_Creator>(shell, camera, "UI_LimitedTimeBuy_Creator");
    AddCreator<UI_LoginAward_Creator>(shell, camera, "UI_LoginAward_Creator");
    AddCreator<UI_Club_HintsShouldTraning_Creator>(shell, camera, "UI_Club_HintsShouldTraning_Creator");
}

UI_GameLoading* Curtain(Object& shell) {
    Object* object = Scene::CreateObject("UI_GameLoading", &shell);
    engine::ScreenTexture* picture = FullScreenPicture(*object, ShellScenes::kCurtainLayer, "UI/GameLoading/LoadingBackground", kCurtainZ);
    // On the same object as the picture, because ScreenTextureClips looks for the texture on its
    // own owner.
    ScreenTextureClips* clips = object->Add<ScreenTextureClips>();
    clips->AddClipSet(ScreenTextureClips::kScreenClips);
    UI_GameLoading* curtain = object->Add<UI_GameLoading>();
    curtain->LoadingBackground = picture;
    curtain->LoadingClips = clips;
    return curtain;
}

Object* HiddenObject(Object& shell, const char* name) {
    Object* object = Scene::CreateObject(name, &shell);
    object->SetLayer(ShellScenes::kScreenLayer);
    // Components can still be added while the object is off, as BuildShell does with the
    // background picture, which therefore does not show until it is switched on.
    object->SetActive(false);
    return object;
}

void BuildShell() {
    Object* shell = Scene::CreateObject("UI_Manage");
    // Made first, because the parts built below are stored in its fields.
    UI_Manage* screens = shell->Add<UI_Manage>();
    shell->Add<InputJoystickManager>();
    const ShellScenes::InterfaceCameras cameras = ShellScenes::AddInterfaceCameras(shell);
    // Only these two cameras are handed on; the other four are reached by giving an object their
    // layer.
    AddCreators(*shell, cameras.screens, cameras.lists);
    screens->uiGameLoading = Curtain(*shell);
    screens->uiBackground = HiddenObject(*shell, "UI_BackGround");
    FullScreenPicture(*screens->uiBackground, ShellScenes::kScreenLayer, "UI/MainMenu/MenuBackground", kBackgroundZ);
    screens->uiGameWindow = engine::Templates::Instantiate(kGameWindowTemplate, shell);
    // Instantiate may return null; the field then stays null and the shell is built without the
    // window.
    if (screens->uiGameWindow != nullptr) screens->uiGameWindow->SetActive(false);
    // Unlike the two windows around it, this one is not switched off here.
    screens->uiGameMoneyShow = engine::Templates::Instantiate(kMoneyShowTemplate, shell);
    screens->ui_ExitTheGame = engine::Templates::Instantiate(kExitTheGameTemplate, shell);
    if (screens->ui_ExitTheGame != nullptr) screens->ui_ExitTheGame->SetActive(false);
}

}  // namespace

ShellScenes::InterfaceCameras ShellScenes::AddInterfaceCameras(engine::Object* parent) {
    // Filled by position, screens first and lists second. Both are camera pointers, so a swap
    // would compile and give the creators the wrong cameras.
    InterfaceCameras cameras{OverlayCamera("UICamera", parent, kScreenCameraDepth, kScreenLayer),
                             OverlayCamera(kListCameraName, parent, kListCameraDepth, kListLayer)};
    // Not returned: an object gets one of these cameras through its layer, which is also how
    // ScreenElements::CameraOf finds it.
    OverlayCamera("FloatingCamera", parent, kFloatingCameraDepth, kFloatingLayer);
    OverlayCamera("LessonCamera", parent, kLessonCameraDepth, kLessonLayer);
    OverlayCamera("DialogCamera", parent, kDialogCameraDepth, kDialogLayer);
    OverlayCamera("CurtainCamera", parent, kCurtainCameraDepth, kCurtainLayer);
    return cameras;
}

void ShellScenes::Register() {
    RegisterScreens();
    // Stays ahead of the registrations below, so that BuildMatch is the later one for the match
    // scene's name.
    FootballScene::Register();
    engine::SceneManager::Register(std::string(LaunchSceneName), &BuildLaunch);
    engine::SceneManager::Register(std::string(UI_Manage::kLoadingScene), &BuildLoading);
    engine::SceneManager::Register(std::string(UISceneControl::SceneName), &BuildMenus);
    // The match scene as the match builds it, with the screens' start added.
    engine::SceneManager::Register(FootballScene::SceneName, &BuildMatch);
}

void ShellScenes::BuildLaunch() {
    Scene::CreateObject("SystemStartSetUp")->Add<SystemStartSetUp>();
    Scene::CreateObject("AndroidZandorInteract")->Add<AndroidZandorInteract>();
    Scene::CreateObject("BillingManager")->Add<BillingManager>();
    // Comes last, so the start-up, host and billing objects exist before any part of the shell is
    // made.
    BuildShell();
}

void ShellScenes::BuildLoading() {
    // Has no shell object as parent: camera and spinner belong to the loading scene itself.
    engine::Camera* camera = OverlayCamera("LoadingRenderCamera", nullptr, kSpinnerCameraDepth, kLoadingLayer);
    Object* spinner = Scene::CreateObject("LoadingSpiraling");
    spinner->SetLayer(kLoadingLayer);
    spinner->GetTransform().SetPosition({0.0f, 0.0f, kSpinnerDistance});
    // A plane faces up; turned to face the camera, so that the spinner turns in the screen's plane.
    engine::MeshVisual* picture = engine::AddMeshPart(*spinner, "Picture", engine::PrimitiveShape::Plane,
                                                      Vector3::zero(), {kSpinnerSize, 1.0f, kSpinnerSize},
                                                      engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    // The picture is an object of its own with its own layer. The camera draws kLoadingLayer
    // alone, so setting the layer on the spinner would not be enough to show it.
    picture->Owner().SetLayer(kLoadingLayer);
    picture->SetTexture(engine::TextureRegistry::Shared().Load("UI/GameLoading/LoadingSpiraling"));
    GameLoadingControl* control = Scene::CreateObject("GameLoadingControl")->Add<GameLoadingControl>();
    // The control gets the parent and not the tilted picture, so a turn about the parent's z axis
    // leaves the plane facing the camera.
    control->LoadingSpiraling = spinner;
    control->LoadingRenderCamera = camera;
}

void ShellScenes::BuildMenus() {
    Object* object = Scene::CreateObject("UISceneControl");
    // Each call adds another AudioSource to the same object, so each sound keeps its own clip and
    // one can play over another. The object pointer is captured by value.
    const auto source = [object](const char* clip) {
        engine::AudioSource* sound = object->Add<engine::AudioSource>();
        sound->SetClip(engine::AudioSystem::Main().Clips().Find(clip));
        return sound;
    };
    UISceneAudioControl* audio = object->Add<UISceneAudioControl>();
    audio->MenuMusic = source("MenuMusic");
    audio->Button_Menu = source("Button_Menu");
    audio->Button_Back = source("Button_Back");
    audio->Button_Pay = source("Button_Pay");
    audio->Button_AddCapacity = source("Button_AddCapacity");
    // Added after the sounds are assigned, so the audio control is complete before this component
    // exists.
    object->Add<UISceneControl>();
}

void ShellScenes::BuildMatch() {
    FootballScene::Build();
    // Takes the interface layers out of the match camera, which would otherwise draw their objects
    // as well as the overlay cameras do. The other bits stay: a mask of 1011 with interface bits
    // 1000 becomes 0011. It follows Build, so that a camera made there is found, and without a
    // main camera the step is skipped.
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetLayerMask(camera->LayerMask() & ~kInterfaceLayers);
    Scene::CreateObject("GamePlayingUIControl")->Add<GamePlayingUIControl>();
}
