#pragma once
// A row of Team Management's lists: a player's name, own position code and rating at that code
// (base plus club gains, whatever the mode), his position-group tag and grade background. The
// chosen look shows the black labels over the chosen mark, the resting look the white ones;
// rows without showBackground hide their stripe. Starting and substitute rows are these; the
// remaining rows add a release button.

#include <vector>

#include "engine/render/Texture.h"
#include "game/ui/framework/TopToDownList.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_TeamManagementStarting11Item : public TopToDownListItem {
public:
    void UpdatePlayerInfo(int ID, const std::vector<engine::TexturePtr>& playerTag,
                          const std::vector<engine::TexturePtr>& playerGrade);
    // The row and its children on, then the looks its flags say.
    virtual void Redraw();
    // The hover mark of a drop target, over the row's own look.
    void ShowHover() const;
    void CopyTextsFrom(const UI_TeamManagementStarting11Item& row);

    // Set on the template.
    engine::Object* objectBlackBack = nullptr;
    engine::ScreenTexture* textureGradeBack = nullptr;
    engine::ScreenTexture* guiStandTag = nullptr;
    engine::ScreenTexture* guiForIJK = nullptr;
    engine::Object* objectChoosed = nullptr;
    engine::TextLabel* textNameWhite = nullptr;
    engine::TextLabel* textScoreWhite = nullptr;
    engine::TextLabel* textStandWhite = nullptr;
    engine::TextLabel* textNameBlack = nullptr;
    engine::TextLabel* textScoreBlack = nullptr;
    engine::TextLabel* textStandBlack = nullptr;

    bool showObjectChoosed = false;
    bool showBackground = false;
    int score = 0;
    int PlayerID = 0;
};

class UI_TeamManagementRemain11Item : public UI_TeamManagementStarting11Item {
public:
    void Redraw() override;

    // Set on the template.
    engine::Object* objectDelete = nullptr;
    MyButton* bt_Delete = nullptr;

    bool showDelete = false;
};
