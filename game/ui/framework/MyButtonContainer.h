#pragma once
// Lets one button drive the look of a group of child textures: at its first frame it takes the
// container's direct children (unless the template names them) and hooks itself into btMain's
// Extend looks, so btMain must use Extend. Pressed, every child takes btMain's pressed scale
// (ChangeScale) or tint (ChangeColor); released, scale 0 or btMain's released tint; disabled,
// btMain's pressed tint whatever the type. Other types have no effect.

#include <vector>

#include "engine/core/Component.h"
#include "game/ui/framework/ButtonTypes.h"

namespace engine {
class Object;
}
class MyButton;

class MyButtonContainer : public engine::Component {
public:
    void SetActived(int btID);
    void SetNormal(int btID);
    void SetDisable(int btID);
    void Show();
    void Hide();
    // btMain's click latch.
    bool GetIsClick() const;
    void SetIsClick(bool click);

    // Set on the templates.
    MyButton* btMain = nullptr;
    std::vector<engine::Object*> childrenObject;
    ButtonActivedType activedType = ButtonActivedType::ChangeScale;

protected:
    void OnFirstFrame() override;
};
