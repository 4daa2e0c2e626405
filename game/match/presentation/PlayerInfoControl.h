#pragma once
// The name label (the line's badge, the position code and the name) and the pass-power bar that
// float above the controlled player's head, placed each rendered frame at the head's point in the
// match camera's viewport. A new label fades in ("UI_TextureAppear" on its three textures, at half
// speed) on real time, so it finishes appearing during a pause. While the head is behind the
// camera neither is drawn, since its projection would be mirrored onto the screen.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "game/match/framework/FlexibleRealTimeController.h"

class GUITextureScale;
class Player;

namespace engine {
class Camera;
class Object;
class ScreenTexture;
class TextLabel;
}

class PlayerInfoControl : public engine::Component {
public:
    enum class ShowName : int { Appear = 0, Showing = 1, Disappear = 2 };

    static constexpr const char* AppearClipName = "UI_TextureAppear";
    static constexpr float AppearClipSpeed = 0.5f;

    // Shows the label over the player; a missing player is ignored.
    void ShowPlayerName(Player* player);
    // Shows the bar over the player at zero width; a missing player only empties the bar.
    void ShowPlayerPass(Player* player);
    // The bar's fill, clamped to [0, 1].
    void SetShowPassProgress(float progress);
    void DisablePassShow();
    void DisableName();
    void DisableNameAndPass();

    ShowName showingState = ShowName::Appear;
    FlexibleRealTimeController timeRegulator;
    // Set in the scene: the badge of each line by PlayerFourPosition (forward, halfback,
    // rearguard, goalKeeper), the bar, the label's text and textures, the label as a whole, the
    // scalers of the label and the bar, and the match camera.
    std::array<engine::TexturePtr, 4> GUIPlayerStand;
    engine::ScreenTexture* guiPassStrength = nullptr;
    engine::TextLabel* playerNameAndNumber = nullptr;
    engine::ScreenTexture* playerStandGUI = nullptr;
    engine::ScreenTexture* playerBackGround = nullptr;
    engine::ScreenTexture* playerArrow = nullptr;
    engine::Object* ObjectPlayerName = nullptr;
    GUITextureScale* guiScaleName = nullptr;
    GUITextureScale* guiScalePass = nullptr;
    engine::Camera* renderCamera = nullptr;
    // The highest the label and the bar may reach, as a fraction of the screen's height: the
    // score bar's lower edge.
    float screenTop = 1.0f;
    Player* currentPlayer = nullptr;
    // Half the width and height of the label and the bar, as fractions of the screen.
    engine::Vector3 halfAreaName;
    engine::Vector3 halfAreaPass;
    engine::Vector3 nameStartOffsetPos;
    engine::Vector3 passStartOffsetPos;
    // The bar's full pixel rectangle, and the one drawn: its width is the full width × passProgress.
    engine::Rect passStartRect;
    engine::Rect passTempleRect;
    float passProgress = 0.0f;

protected:
    void OnFirstFrame() override { Prepare(); }
    void OnFrame() override;

private:
    // What the first frame sets up; the show calls ask for it too, in case they come first.
    void Prepare();
    bool NameShown() const;
    bool PassShown() const;
    // The head's point in the camera's viewport; false when it is behind the camera (or there is
    // no camera or head).
    bool HeadInView(engine::Vector3& viewportPoint) const;
    // The head's point moved inward so that the label, its pointer and the bar lie wholly on the
    // screen below screenTop.
    engine::Vector3 KeptOnScreen(engine::Vector3 head) const;
    void PlaceName(const engine::Vector3& head);
    void PlacePass(const engine::Vector3& at);
    void SetPassWidth(float width);
    // Both drawn, or neither, without changing whether they are shown.
    void SetDrawn(bool drawn);
    void TintLabelTextures(float alpha);
    void PlayAppear();
    // The label textures' clips run only while the label appears.
    void RunAppearClips(bool run);
    std::array<engine::ScreenTexture*, 3> LabelTextures() const { return {playerStandGUI, playerBackGround, playerArrow}; }

    // How far the label's pointer reaches below it, as a fraction of the screen's height.
    float pointerDepth_ = 0.0f;
    bool prepared_ = false;
    bool drawn_ = true;
};
