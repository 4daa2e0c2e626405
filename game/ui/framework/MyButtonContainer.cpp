/*
 * Passes the look changes of one button on to a list of child objects. The first frame stores
 * three callbacks in the button, and its state changes then run through them into the setters
 * here. These read scale and colour from the button at call time, so a changed value shows from
 * the next state change. The click latch lives in the button alone.
 */
#include "game/ui/framework/MyButtonContainer.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UIScreen.h"

namespace {

void TintChildren(const std::vector<engine::Object*>& children, const Color32& colour) {
    for (engine::Object* child : children)
        if (auto* texture = child->Get<engine::ScreenTexture>()) texture->SetTint(colour.ToTint());
}

void ScaleChildren(const std::vector<engine::Object*>& children, float x, float y) {
    for (engine::Object* child : children) ButtonBase::SetTextureScale(*child, {x, y, 0.0f});
}

}  // namespace

void MyButtonContainer::OnFirstFrame() {
    // Filled once, so a child added to the object later does not join by itself.
    if (childrenObject.empty()) childrenObject = Owner().Children();
    if (btMain == nullptr) return;
    // The callbacks capture this, so the container has to live as long as the button may call
    // them.
    btMain->normalMethod = [this](int id) { SetNormal(id); };
    btMain->activedMethod = [this](int id) { SetActived(id); };
    btMain->disableMethod = [this](int id) { SetDisable(id); };
}

void MyButtonContainer::SetActived(int) {
    if (btMain == nullptr) return;
    if (activedType == ButtonActivedType::ChangeScale)
        ScaleChildren(childrenObject, btMain->activedScale.x, btMain->activedScale.y);
    else if (activedType == ButtonActivedType::ChangeColor)
        TintChildren(childrenObject, btMain->activedColor);
}

void MyButtonContainer::SetNormal(int) {
    if (btMain == nullptr) return;
    if (activedType == ButtonActivedType::ChangeScale)
        ScaleChildren(childrenObject, 0.0f, 0.0f);
    else if (activedType == ButtonActivedType::ChangeColor)
        TintChildren(childrenObject, btMain->normalColor);
}

void MyButtonContainer::SetDisable(int) {
    // The children's scale stays as the last look left it.
    if (btMain != nullptr) TintChildren(childrenObject, btMain->activedColor);
}

void MyButtonContainer::Show() { ScreenPattern::SetActiveWithChildren(Owner(), true); }

void MyButtonContainer::Hide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

bool MyButtonContainer::GetIsClick() const { return btMain != nullptr && btMain->isClick; }

void MyButtonContainer::SetIsClick(bool click) {
    if (btMain != nullptr) btMain->isClick = click;
}
