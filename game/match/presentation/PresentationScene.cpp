/*
 * Builds the match's camera, fade overlay, player markers, offside line and sounds as scene
 * objects, and points each control component at the objects it drives. Build makes the camera
 * first, because the name label needs it. What is shown on demand (overlay, arrows, label, pass
 * bar, offside line) starts inactive, under a parent that stays active and carries its control. A
 * missing clip or sound is logged and left out, and building goes on. Register only hands over the
 * mini-map's builder, which runs when the template is made into an object.
 */
#include "game/match/presentation/PresentationScene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/ClipSets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipAlpha.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenLayout.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureRegistry.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/ArrowControl.h"
#include "game/match/presentation/BlackBackground.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/presentation/LittlePitchCtrl.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/OffsideLineControl.h"
#include "game/match/presentation/PlayerInfoControl.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/presentation/PresentationArtPaths.h"
#include "game/match/tables/GameRegion.h"
#include "game/ui/framework/GUITextureScale.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace {

namespace Art = PresentationArtPaths;
using engine::Object;
using engine::Rect;
using engine::Scene;
using engine::ScreenTexture;
using engine::Vector3;

// Drawing order of the screen items (larger in front).
constexpr float kLabelZ = 3.0f;
// Far above the label's 3 and the mini-map's 4 and 5, so that the fade darkens those as well.
constexpr float kOverlayZ = 100.0f;
// The label box and the bar, in pixels of the 800 × 480 reference screen.
constexpr float kLabelWidth = 200.0f;
constexpr float kLabelHeight = 28.0f;
constexpr float kBadgeSide = 22.0f;
constexpr float kPassWidth = 120.0f;
constexpr float kPassHeight = 10.0f;
// The label's text stands beside the badge, this far from it and from the label's right end.
constexpr float kLabelTextMargin = 2.0f;
// The smallest the name may shrink to before it is cut, in pixels of the reference screen.
constexpr float kLabelSmallestText = 12.0f;
// The head-up display's score bar covers the screen above this fraction of its height.
constexpr float kScoreBarBottom = 0.9f;
// The mini-map: map units to viewport units, where it stands, and the markers' size in pixels.
constexpr Vector3 kMiniMapScale{0.048f, 0.08f, 1.0f};
constexpr Vector3 kMiniMapAt{0.5f, 0.135f, 0.0f};
constexpr float kMarkerSide = 9.0f;
// Larger than the map picture's 4, or the players' markers would vanish behind the pitch.
constexpr float kPlayerMarkerZ = 5.0f;
constexpr float kMiniMapPitchZ = 4.0f;
// The ground markers' height above the grass.
constexpr float kArrowHeight = 0.03f;
// Slightly below the arrows' 0.03: an arrow crossing the line lies over it, and the two flat
// pictures do not compete for the same depth.
constexpr float kOffsideLineHeight = 0.025f;
constexpr float kOffsideLineWidth = 0.3f;

engine::TexturePtr Texture(const char* path) { return engine::TextureRegistry::Shared().Load(path); }

// The clip by name from the presentation's set or the screens' fades, or null with a warning.
std::shared_ptr<const engine::animation::Clip> PresentationClip(std::string_view name) {
    // The presentation's own set is searched first, so a name found in both sets gives its clip
    // and not the screens' one.
    for (std::string_view set : {std::string_view(PresentationScene::ClipSet), ScreenTextureClips::kScreenClips})
        for (const auto& clip : engine::animation::ClipSets::Get(set))
            if (clip->name == name) return clip;
    engine::Log::Warning(std::string("PresentationScene: no clip \"") + std::string(name) + "\" in " +
                         PresentationScene::ClipSet + " or " + std::string(ScreenTextureClips::kScreenClips));
    // The callers test for null and skip adding the clip, so a missing one costs the movement or
    // fade but not the object.
    return nullptr;
}

// An object under `parent` showing a texture laid out for the reference screen and fitted to the
// real one. Its scale leaves the size to the inset and keeps its children's drawing order apart.
ScreenTexture* ScreenPicture(const char* name, Object* parent, const char* texture, const Rect& inset, float z) {
    Object* object = Scene::CreateObject(name, parent);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    // With z at 1 a child's local z simply adds to its parent's: the pass bar's frame at -0.1 ends
    // up 0.1 behind the bar. A z of 0 would put them at the same depth.
    object->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    ScreenTexture* picture = object->Add<ScreenTexture>();
    picture->SetTexture(Texture(texture));
    picture->SetPixelInset(inset);
    object->Add<GUITextureScale>();
    return picture;
}

// A texture whose tint alpha follows its clip, with the clip added.
void FadesWithClip(ScreenTexture& picture, const char* clip) {
    // The animation component has to exist before ClipAlpha, which is given a reference to it.
    // Both go on the picture's own object, next to the texture they fade.
    auto* animation = picture.Owner().Add<engine::animation::AnimationComponent>();
    if (auto found = PresentationClip(clip)) animation->Clips().AddClip(found);
    picture.Owner().Add<engine::ClipAlpha>(*animation);
}

engine::Camera* BuildCamera(Object& ball) {
    Object* object = Scene::CreateObject("MainCamera");
    engine::Camera* camera = object->Add<engine::Camera>();
    camera->SetMain(true);
    MainCamera* main = object->Add<MainCamera>();
    // Points at the ball's own transform, so the camera sees the ball wherever it moves; the ball
    // must outlive this use.
    main->soccer = &ball.GetTransform();
    if (auto walk = PresentationClip(MainCamera::WalkClipName)) main->Clips().AddClip(walk);
    // Until the walk-on starts the camera looks at the kick-off as the follow view would.
    object->GetTransform().SetPosition(main->FollowTarget(ball.GetTransform().Position()));
    object->GetTransform().SetEulerAngles(main->fbStartRotation);
    camera->SetFieldOfView(SoccerPitch::FollowBallCameraFieldOfView);
    return camera;
}

void BuildOverlay() {
    Object* root = Scene::CreateObject("BlackBackground");
    BlackBackground* background = root->Add<BlackBackground>();
    Object* overlay = Scene::CreateObject("blackBackground", root);
    overlay->GetTransform().SetLocalPosition({0.5f, 0.5f, kOverlayZ});
    ScreenTexture* texture = overlay->Add<ScreenTexture>();
    texture->SetTexture(Texture(Art::BlackBackground));
    // Alpha starts at 0, so switching the overlay on does not by itself flash black; the fade has
    // to raise it.
    texture->SetTint({0.5f, 0.5f, 0.5f, 0.0f});
    // Only the child is switched off. The BlackBackground component sits on the root, which stays
    // active, and reaches the overlay through the pointer set below.
    overlay->SetActive(false);
    background->blackBackground = overlay;
}

// A ground arrow: a flat picture under the arrow object, turned so that the object's turn of
// (0, angle, 180) lays it face up, pointing along the angle.
Object* BuildArrow(const char* name, Object* parent, const char* texture, float length) {
    Object* arrow = Scene::CreateObject(name, parent);
    arrow->GetTransform().SetPosition({0.0f, kArrowHeight, 0.0f});
    // The picture's own half turn about z and the 180 in the arrow object's turn add up to 360,
    // which leaves only the angle; changing one without the other turns the picture face down. The
    // width is 0.6 of the length: the normal arrow is 1.2 long and 0.72 wide, the sprint arrow 1.6
    // long and 0.96 wide.
    engine::MeshVisual* picture = engine::AddMeshPart(*arrow, "picture", engine::PrimitiveShape::Plane, Vector3::zero(),
                                                      {length * 0.6f, 1.0f, length},
                                                      engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    picture->SetTexture(Texture(texture));
    arrow->SetActive(false);
    return arrow;
}

PlayerInfoControl* BuildPlayerInfo(Object* parent, engine::Camera* camera) {
    Object* object = Scene::CreateObject("PlayerInfoControl", parent);
    PlayerInfoControl* info = object->Add<PlayerInfoControl>();
    // Runs to the size of GUIPlayerStand, which must therefore not outgrow the four paths in
    // Badges. Both are indexed by the same line number, so their order has to agree.
    for (size_t line = 0; line < info->GUIPlayerStand.size(); ++line)
        info->GUIPlayerStand[line] = Texture(Art::Badges[line]);
    info->renderCamera = camera;
    info->screenTop = kScoreBarBottom;

    // The label and the pass bar are separate children of the control's object, so either can be
    // switched off without the other and without switching off the control.
    Object* label = Scene::CreateObject("ObjectPlayerName", object);
    label->GetTransform().SetLocalPosition({0.0f, 0.0f, kLabelZ});
    info->ObjectPlayerName = label;
    info->playerBackGround =
        ScreenPicture("playerBackGround", label, Art::NameBackground, {0, 0, kLabelWidth, kLabelHeight}, 0.0f);
    info->guiScaleName = info->playerBackGround->Owner().Get<GUITextureScale>();
    // (28 - 22) / 2 = 3 pixels, used both from the left and from the bottom, so the badge sits
    // centred in the square at the label's left end.
    const float badgeMargin = (kLabelHeight - kBadgeSide) / 2.0f;
    info->playerStandGUI = ScreenPicture("playerStandGUI", label, Art::Badges[0],
                                         {badgeMargin, badgeMargin, kBadgeSide, kBadgeSide}, 0.1f);
    // Starts at 200 / 2 - 8 = 92 and is 16 wide, so its middle is at 100, the middle of the box.
    // In height it fills -10 to 0 and so touches the box's edge without overlapping it.
    info->playerArrow =
        ScreenPicture("playerArrow", label, Art::NamePointer, {kLabelWidth / 2.0f - 8.0f, -10.0f, 16.0f, 10.0f}, 0.1f);
    for (ScreenTexture* picture : {info->playerBackGround, info->playerStandGUI, info->playerArrow})
        FadesWithClip(*picture, PlayerInfoControl::AppearClipName);

    Object* text = Scene::CreateObject("playerNameAndNumber", label);
    // Beside the badge, half way up the box, in viewport units of the reference screen.
    text->GetTransform().SetLocalPosition({(kLabelHeight + kLabelTextMargin) / engine::ScreenLayout::kReferenceWidth,
                                           kLabelHeight / 2.0f / engine::ScreenLayout::kReferenceHeight, 0.2f});
    info->playerNameAndNumber = text->Add<engine::TextLabel>();
    info->playerNameAndNumber->SetAnchor(engine::TextAnchor::MiddleLeft);
    // The room left of the 200 pixels after the badge's square of 28 and a margin of 2 at both
    // ends: 168, or 168 / 800 = 0.21 of the width. The text starts at 30 and so ends at 198, just
    // inside the box.
    const engine::Vector2 textBox{(kLabelWidth - kLabelHeight - 2.0f * kLabelTextMargin) / engine::ScreenLayout::kReferenceWidth,
                                  kLabelHeight / engine::ScreenLayout::kReferenceHeight};
    info->playerNameAndNumber->SetBox(engine::TextBox{textBox, kLabelSmallestText, true});
    // Chosen once, from the height at building time: a 480 pixel screen gets class 1, a 720 pixel
    // one class 2. A later change of height does not choose again here.
    info->playerNameAndNumber->SetSizeClass(engine::Screen::height < 500 ? 1 : 2);
    info->playerNameAndNumber->SetShadow(engine::TextShadow{});
    label->SetActive(false);

    info->guiPassStrength =
        ScreenPicture("guiPassStrength", object, Art::PassBar, {0, 0, kPassWidth, kPassHeight}, kLabelZ);
    info->guiScalePass = info->guiPassStrength->Owner().Get<GUITextureScale>();
    // Two pixels larger than the bar on each side, 124 by 14, and drawn behind it, so only a rim
    // shows. As the bar's child it is shown and hidden together with the bar.
    ScreenPicture("PassBarFrame", &info->guiPassStrength->Owner(), Art::PassBarFrame,
                  {-2.0f, -2.0f, kPassWidth + 4.0f, kPassHeight + 4.0f}, -0.1f);
    info->guiPassStrength->Owner().SetActive(false);
    return info;
}

void BuildMarkers(engine::Camera* camera) {
    // The name is the constant SoccerPitch declares, so a renaming there reaches this object too.
    Object* root = Scene::CreateObject(SoccerPitch::PlayingControlObjectName);
    PlayingControlObject* markers = root->Add<PlayingControlObject>();
    Object* arrows = Scene::CreateObject("ArrowControl", root);
    ArrowControl* arrowControl = arrows->Add<ArrowControl>();
    arrowControl->objectArrow1 = BuildArrow("objectArrow1", arrows, Art::Arrow, 1.2f);
    arrowControl->objectArrow2 = BuildArrow("objectArrow2", arrows, Art::ArrowSprint, 1.6f);
    // Both pointers are needed: while one is null, PlayingControlObject quietly drops the calls
    // meant for it.
    markers->arrowControl = arrowControl;
    markers->playerInfoControl = BuildPlayerInfo(root, camera);
}

void BuildOffsideLine() {
    Object* root = Scene::CreateObject("OffsideLineControl");
    OffsideLineControl* control = root->Add<OffsideLineControl>();
    Object* line = Scene::CreateObject("OffsideLine", root);
    line->GetTransform().SetPosition({0.0f, kOffsideLineHeight, 0.0f});
    line->GetTransform().SetLocalScale({2.0f * GameRegion::pitchRightTop.x, 1.0f, kOffsideLineWidth});
    engine::MeshVisual* visual = line->Add<engine::MeshVisual>(engine::PrimitiveShape::Plane);
    visual->SetTexture(Texture(Art::OffsideLine));
    // Repeats the picture 16 times along the line, where one copy would be stretched over the
    // whole width of the pitch.
    visual->SetTextureScale({16.0f, 1.0f});
    auto* animation = line->Add<engine::animation::AnimationComponent>();
    if (auto clip = PresentationClip(OffsideLineControl::ClipName)) animation->Clips().AddClip(clip);
    line->Add<engine::ClipAlpha>(*animation);
    // The control stays active on the root, so it can still move the line and switch it on.
    line->SetActive(false);
    control->OffsideLine = line;
}

void BuildAudio() {
    Object* root = Scene::CreateObject("FootballAudioControl");
    FootballAudioControl* audio = root->Add<FootballAudioControl>();
    // Takes the component's pointer by reference, so one call both creates a source on a child
    // named after the clip and stores it in its field. The field is filled before the sound is
    // looked up and is therefore set even when no sound is found.
    const auto source = [root](engine::AudioSource*& field, const char* clip) {
        Object* object = Scene::CreateObject(clip, root);
        field = object->Add<engine::AudioSource>();
        if (auto found = engine::AudioSystem::Main().Clips().Find(clip))
            field->SetClip(found);
        else
            engine::Log::Warning(std::string("FootballAudioControl: no sound \"") + clip + "\"; it stays silent");
    };
    source(audio->Button_Menu, "Button_Menu");
    source(audio->Button_Back, "Button_Back");
    source(audio->Acclaim_Regretful, "Acclaim_Regretful");
    source(audio->Acclaim_Audience, "Acclaim_Audience");
    source(audio->Acclaim_GetGoal, "Acclaim_GetGoal");
    source(audio->Acclaim_WinGame, "Acclaim_WinGame");
    source(audio->Ball_Shoot, "Ball_Shoot");
    source(audio->Ball_Touch, "Ball_Touch");
    source(audio->Whistle_Long, "Whistle_Long");
    source(audio->Whistle_Shoot, "Whistle_Shoot");
}

// The mini-map: the map's units are the root's local space, so that its scale sizes the map.
void BuildMiniMap(Object& root) {
    // The markers below are placed in map units under this root, so its position and scale must go
    // together with the size given to the pitch picture.
    root.GetTransform().SetLocalPosition(kMiniMapAt);
    root.GetTransform().SetLocalScale(kMiniMapScale);
    LittlePitchCtrl* map = root.Add<LittlePitchCtrl>();
    Object* pitch = Scene::CreateObject("pitch", &root);
    pitch->GetTransform().SetLocalPosition({0.0f, 0.0f, kMiniMapPitchZ});
    // Twice the half length in map units, times the root's factor, gives viewport units: a half
    // length of 3 would make 2 × 3 × 0.048 = 0.288 of the screen's width.
    pitch->GetTransform().SetLocalScale({2.0f * map->UIpitchHalfXLength * kMiniMapScale.x,
                                         2.0f * map->UIpitchHalfYLength * kMiniMapScale.y, 1.0f});
    pitch->Add<ScreenTexture>()->SetTexture(Texture(Art::MiniMap));
    // Runs from -4.5 to 4.5 both ways, so a marker's position is its centre and not its corner.
    const Rect marker{-kMarkerSide / 2.0f, -kMarkerSide / 2.0f, kMarkerSide, kMarkerSide};
    // Hands back the object and not the texture, since the map's fields hold objects. The marker's
    // place on the map is not set here; it starts at the root's origin.
    const auto markerObject = [&](const std::string& name, const char* texture, float z) {
        return &ScreenPicture(name.c_str(), &root, texture, marker, z)->Owner();
    };
    // Both marker arrays need at least MarkersPerSide places, as the index is not checked here.
    for (int i = 0; i < LittlePitchCtrl::MarkersPerSide; ++i) {
        const auto index = static_cast<size_t>(i);
        map->blueTeamUI[index] = markerObject("blue" + std::to_string(i), Art::MiniMapBlue, kPlayerMarkerZ);
        map->RedTeamUI[index] = markerObject("red" + std::to_string(i), Art::MiniMapRed, kPlayerMarkerZ);
    }
    map->BallUI = markerObject("ball", Art::MiniMapBall, LittlePitchCtrl::BallMarkerZ);
}

}  // namespace

// Has to run before the HUD creator asks for the mini-map, which it finds under MiniMapTemplate.
// The function is stored and called later with the new root object.
void PresentationScene::Register() {
    engine::Templates::Register(UI_PlayingUI_Creator::MiniMapTemplate, &BuildMiniMap);
}

void PresentationScene::Build(Object& ball) {
    engine::Camera* camera = BuildCamera(ball);
    BuildOverlay();
    BuildMarkers(camera);
    BuildOffsideLine();
    BuildAudio();
}
